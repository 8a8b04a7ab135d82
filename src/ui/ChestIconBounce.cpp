/*
 * Drives a looping hop from a single clock: Update advances it, finds the phase it falls in and
 * hands Pose a scale and a lift. Pose works from the position read in Awake, so no error builds up
 * over frames.
 */
#include "ui/ChestIconBounce.h"

#include <cmath>

#include "platform/math/Vec3.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace quorb {

namespace {

using platform::Ease;
using platform::Vec2;

// The hop's phases, in seconds: squash, jump, fall, settle.
constexpr float kSquash = 0.05f;
constexpr float kJump = 0.15f;
constexpr float kFall = 0.3f;
constexpr float kSettle = 0.3f;
constexpr float kHop = kSquash + kJump + kFall + kSettle;
constexpr float kPi = 3.14159265f;

float Eased(float from, float to, float t, Ease ease) { return platform::Tween::EasedValue(from, to, t, ease); }

Vec2 Eased(Vec2 from, Vec2 to, float t, Ease ease) { return {Eased(from.x, to.x, t, ease), Eased(from.y, to.y, t, ease)}; }

}  // namespace

void ChestIconBounce::Awake() {
  if (auto* rt = gameObject()->GetComponent<platform::RectTransform>()) startPosition = rt->anchoredPosition();
}

void ChestIconBounce::OnDisable() {
  clock = 0;
  Pose({1, 1}, 0);
}

void ChestIconBounce::Pose(Vec2 scale, float lift) {
  auto* rt = gameObject()->GetComponent<platform::RectTransform>();
  if (!rt) return;
  rt->SetAnchoredPosition({startPosition.x, startPosition.y + lift});
  transform()->SetLocalScale({scale.x, scale.y, 1});
}

void ChestIconBounce::Update() {
  if (!bouncing) {
    // A clock past zero means a hop was under way, so the pose is reset once and later frames do
    // nothing.
    if (clock != 0) OnDisable();
    return;
  }
  // The cycle is 0.8 s of hop and 1 s of rest; the remainder carries over, so 1.79 plus 0.03 gives
  // 0.02.
  clock = std::fmod(clock + platform::Time::deltaTime(), kHop + REST);
  const Vec2 squashed{0.9f, 1.2f}, stretched{1, 0.9f}, plain{1, 1};
  float t = clock;
  if (t < kSquash) return Pose(Eased(plain, squashed, t / kSquash, Ease::OutSine), 0);
  // Each subtraction makes t the time within the next phase: a clock of 0.3 ends up 0.1 s into the
  // fall.
  t -= kSquash;
  if (t < kJump) return Pose(Eased(squashed, stretched, t / kJump, Ease::OutQuad), Eased(0, JUMP, t / kJump, Ease::OutQuad));
  t -= kJump;
  if (t < kFall) return Pose(Eased(stretched, plain, t / kFall, Ease::InQuad), Eased(JUMP, 0, t / kFall, Ease::InQuad));
  t -= kFall;
  if (t < kSettle) {
    const float k = t / kSettle;
    // One and a half sine waves that fade out: halfway through, the height is 1.05, and at the end
    // exactly 1 up to rounding.
    return Pose({1, 1 - 0.1f * std::sin(k * 3 * kPi) * (1 - k)}, 0);
  }
  Pose(plain, 0);
}

}  // namespace quorb
