/*
 * Turns this object towards the camera's yaw, in small steps from Update and in one jump when the
 * game state leaves InGame. Start stores the camera's object behind a handle, and both paths do
 * nothing while that handle is empty. The state subscription lasts only while the component is
 * enabled.
 */
#include "shooter/FollowCameraRotation.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace quorb {

using platform::Quat;
using platform::Vec3;

namespace {
// Degrees between two rotations; nearly equal ones read as exactly 0.
float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cut-off is
  // an angle of about 0.16 degrees.
  const float d = std::fabs(Quat::Dot(a, b));
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * platform::Mathf::Rad2Deg;
}
}  // namespace

platform::Transform* FollowCameraRotation::targetTransf() const {
  platform::GameObject* o = target.Get();
  return o ? o->transform() : nullptr;
}

void FollowCameraRotation::OnEnable() {
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &FollowCameraRotation::OnGameStateChanged);
}

void FollowCameraRotation::OnDisable() { stateSubscription = {}; }

void FollowCameraRotation::Start() {
  if (platform::Camera* camera = platform::Camera::main()) target = camera->gameObject();
}

void FollowCameraRotation::Update() {
  const platform::Transform* t = targetTransf();
  if (!t) return;
  const Quat own = transform()->rotation();
  const Quat goal = t->rotation();
  // The lag is the full angle between the rotations, pitch and roll included, though only yaw is
  // applied below.
  const float a = AngleBetween(own, goal);
  if (a <= maxAngle) return;
  // At the defaults, a lag of 30 degrees and a 0.02 s frame give 0.02 × 10 × (30 − 20) = 2
  // degrees, a slerp factor of 2 / 30.
  const float step = platform::Time::unscaledDeltaTime() * rotationSpeed * (a - maxAngle);
  const Quat turned = Quat::Slerp(own, goal, std::min(1.0f, step / a));
  const Vec3 e = own.EulerAngles();
  transform()->SetRotation(Quat::Euler(e.x, turned.EulerAngles().y, e.z));
}

void FollowCameraRotation::OnGameStateChanged(GameState previous, GameState current) {
  if (previous != GameState::InGame || current == GameState::InGame) return;
  const platform::Transform* t = targetTransf();
  if (!t) return;
  const Vec3 e = transform()->rotation().EulerAngles();
  transform()->SetRotation(Quat::Euler(e.x, t->rotation().EulerAngles().y, e.z));
}

}  // namespace quorb
