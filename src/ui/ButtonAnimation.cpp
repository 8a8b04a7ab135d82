/*
 * Tweens a button's depth and scale when the pointer enters or leaves, with both directions going
 * through MoveTo and so sharing one duration and one set of checks.
 */
#include "ui/ButtonAnimation.h"

#include "platform/tween/Tween.h"

namespace quorb {

void ButtonAnimation::OnPointerEnter(platform::PointerEventData&) { MoveTo(HOVER_Z, HOVER_SCALE); }

void ButtonAnimation::OnPointerExit(platform::PointerEventData&) { MoveTo(0, 1); }

void ButtonAnimation::MoveTo(float z, float scale) {
  const platform::Selectable* b = button.Get();
  if (!b || !b->IsInteractable() || !targetTransform) return;
  platform::Tween::LocalMoveZ(targetTransform, z, DURATION);
  platform::Tween::Scale(targetTransform, scale, DURATION);
}

}  // namespace quorb
