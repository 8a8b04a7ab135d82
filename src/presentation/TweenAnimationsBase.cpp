/*
 * Remembers the local pose at creation and plays up to three tweens from it, one each for
 * rotation, position and scale. Subclasses decide when to call Play or ResetPose; the tween
 * handles are kept so that a new start can kill the old tweens.
 */
#include "presentation/TweenAnimationsBase.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace quorb {

namespace {

// Compared with a squared length, so it stands for a length of 0.00001.
constexpr float kZeroSqr = 1e-10f;  // squared length of a vector that is left out
constexpr float kPunchElasticity = 1;
enum Which { kRotation = 0, kPosition = 1, kScale = 2 };

}  // namespace

void TweenAnimationsBase::Awake() {
  basePosition = transform()->localPosition();
  baseRotation = transform()->localEulerAngles();
  baseScale = transform()->localScale();
}

void TweenAnimationsBase::ResetPose() {
  // Tweens are killed before the pose is written, otherwise a running one could overwrite it.
  for (platform::TweenHandle& t : tweens) t.Kill();
  transform()->SetLocalPosition(basePosition);
  transform()->SetLocalEulerAngles(baseRotation);
  transform()->SetLocalScale(baseScale);
}

void TweenAnimationsBase::Play(bool asPunch) {
  // Starting from the base pose keeps quick repeated triggers from adding up to a lasting offset.
  ResetPose();
  tweens[kRotation] = Animate(kRotation, rotateOne, asPunch);
  tweens[kPosition] = Animate(kPosition, localPosOne, asPunch);
  tweens[kScale] = Animate(kScale, localScaleOne, asPunch);
}

platform::TweenHandle TweenAnimationsBase::Animate(int which, platform::Vec3 v, bool asPunch) {
  using platform::Tween;
  // Applies to plain tweens too, so a zero vector means "leave this alone" and cannot serve as a
  // target such as rotation 0. The empty handle takes the slot in `tweens`.
  if (v.SqrMagnitude() < kZeroSqr) return {};
  platform::Transform* t = transform();
  platform::TweenHandle h;
  if (asPunch) {
    if (which == kRotation) h = Tween::PunchRotation(t, v, duration, vibrato, kPunchElasticity);
    if (which == kPosition) h = Tween::PunchPosition(t, v, duration, vibrato, kPunchElasticity);
    if (which == kScale) h = Tween::PunchScale(t, v, duration, vibrato, kPunchElasticity);
  } else {
    if (which == kRotation) h = Tween::LocalRotate(t, v, duration);
    if (which == kPosition) h = Tween::LocalMove(t, v, duration);
    if (which == kScale) h = Tween::Scale(t, v, duration);
  }
  return h.SetEase(ease);
}

}  // namespace quorb
