/*
 * Measures how the object moved since the last frame, adds that to a decaying wobble strength per
 * axis, and multiplies the strength by a sine to get the value for the shader. The shader is
 * written before the new motion is measured, so a movement shows up one frame later.
 */
#include "presentation/Wobble.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace quorb {

namespace {

constexpr int kWobbleX = platform::Material::PropertyToID(Wobble::WOBBLE_X);
constexpr int kWobbleZ = platform::Material::PropertyToID(Wobble::WOBBLE_Z);

}  // namespace

void Wobble::Awake() {
  rend = gameObject()->GetComponent<platform::Renderer>();
  lastPos = transform()->position();
  lastRot = transform()->eulerAngles();
}

void Wobble::Update() {
  const float d = platform::Time::deltaTime();
  // A paused game has a zero time step, which would otherwise divide by zero in the velocity
  // below.
  if (d <= 0) return;
  using platform::Mathf::Clamp;
  time += d;
  // With Recovery 1, a 0.02 s frame removes 2% of the strength; the clamp keeps a long frame from
  // overshooting past zero.
  const float recovery = platform::Mathf::Clamp01(d * Recovery);
  wobbleAmountToAddX = platform::Mathf::LerpUnclamped(wobbleAmountToAddX, 0, recovery);
  wobbleAmountToAddZ = platform::Mathf::LerpUnclamped(wobbleAmountToAddZ, 0, recovery);

  pulse = 2 * platform::Mathf::PI * WobbleSpeed;
  const float s = std::sin(pulse * time);
  _wobbleAmountX = wobbleAmountToAddX * s;
  _wobbleAmountZ = wobbleAmountToAddZ * s;
  if (platform::Renderer* r = rend.Get()) {
    r->material()->SetFloat(kWobbleX, _wobbleAmountX);
    r->material()->SetFloat(kWobbleZ, _wobbleAmountZ);
  }

  const platform::Vec3 position = transform()->position();
  const platform::Vec3 rotation = transform()->eulerAngles();
  velocity = (lastPos - position) / d;
  angularVelocity = rotation - lastRot;
  // With MaxWobble 0.03 and no turning, 0.5 units per second adds 0.015, while 2 would add 0.06
  // and is cut to 0.03. The limit holds for one frame's addition, not for the sum.
  wobbleAmountToAddX +=
      Clamp((velocity.x + ANGULAR_SHARE * angularVelocity.z) * MaxWobble, -MaxWobble, MaxWobble);
  wobbleAmountToAddZ +=
      Clamp((velocity.z + ANGULAR_SHARE * angularVelocity.x) * MaxWobble, -MaxWobble, MaxWobble);
  lastPos = position;
  lastRot = rotation;
}

}  // namespace quorb
