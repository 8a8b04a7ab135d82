/*
 * Forwards a left click to `onClick` only while the button is active and interactable.
 */
#include "platform/ui/Button.h"

namespace quorb::platform {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
  onClick.Raise();
}

}  // namespace quorb::platform
