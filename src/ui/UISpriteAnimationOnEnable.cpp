/*
 * Plays a scale tween on each enable, picking punch or grow by the length of `punchScale`.
 */
#include "ui/UISpriteAnimationOnEnable.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace quorb {

void UISpriteAnimationOnEnable::Awake() { madeScale = transform()->localScale(); }

void UISpriteAnimationOnEnable::OnEnable() {
  if (punchScale.SqrMagnitude() < ZERO_PUNCH) {
    transform()->SetLocalScale(scale);
    animation = platform::Tween::Scale(transform(), madeScale, _duration).SetEase(ease);
  } else {
    animation = platform::Tween::PunchScale(transform(), punchScale, _duration, VIBRATO, ELASTICITY).SetEase(ease);
  }
}

// Finishing here keeps a half-done punch from being the starting scale of the next activation.
void UISpriteAnimationOnEnable::OnDisable() { animation.Complete(true); }

}  // namespace quorb
