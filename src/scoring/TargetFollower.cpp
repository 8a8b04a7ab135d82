/*
 * Moves an object towards an aim point each frame, by at most its speed times the frame time.
 * Enabling fixes the speed, Initialize supplies the target and a new drift, and Update shifts the
 * aim from drift to target as the flight goes on.
 */
#include "scoring/TargetFollower.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace quorb {

using platform::Random;
using platform::Vec3;

void TargetFollower::OnEnable() {
  currEndOffset = endOffset;
  moveSpeedUpdated = moveSpeed;
  // A moveSpeed of 10 ends up between 5 and 13.
  if (randomizeSpeed) moveSpeedUpdated += Random::Range(RANDOM_SPEED_MIN * moveSpeed, RANDOM_SPEED_MAX * moveSpeed);
}

void TargetFollower::Initialize(platform::Transform* target) {
  randomSpeed = {Random::Range(-speedRange.x, speedRange.x), Random::Range(-speedRange.y, speedRange.y),
                 Random::Range(-speedRange.z, speedRange.z)};
  currTime = 0;
  currTarget = target ? target->gameObject() : nullptr;
}

platform::Transform* TargetFollower::target() const {
  platform::GameObject* o = currTarget.Get();
  return o ? o->transform() : nullptr;
}

void TargetFollower::Update() {
  platform::Transform* goal = target();
  if (!goal || !canMoveToTarget) return;
  const float dt = platform::Time::deltaTime();
  currTime += dt;
  const Vec3 position = transform()->position();
  const Vec3 targetPosition = goal->position();
  // At 3.75 units from the target t is 0.5, so half the end offset still applies.
  t = std::min(Vec3::Distance(position, targetPosition) / OFFSET_FADE_DISTANCE, 1.0f);
  const float e = platform::Mathf::Clamp01(currTime / TURN_TIME);
  // The drift is added to the current position, so it gives a direction to head in; the step
  // length comes from MoveTowards.
  const Vec3 aim = Vec3::Lerp(position + randomSpeed, targetPosition + currEndOffset * t, e);
  transform()->SetPosition(Vec3::MoveTowards(position, aim, moveSpeedUpdated * dt));
}

}  // namespace quorb
