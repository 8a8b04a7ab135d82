/*
 * Changes an on/off state along two paths: Set, for clicks and callers, which the group's rule may
 * refuse, and TurnOffForGroup, which the group calls directly and which is never refused. Both
 * write `on`, then the checkmark's fade alpha, then raise the event if asked. Group membership
 * follows enabling, so a disabled toggle keeps its group handle but leaves the member list.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace quorb::platform {

void Toggle::SetGroup(ToggleGroup* group) {
  ToggleGroup* old = toggleGroup.Get();
  if (old == group) return;
  if (old) old->UnregisterToggle(this);
  toggleGroup = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (on) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  // The old checkmark gets full alpha back, since an off toggle had faded it to 0 and would no
  // longer restore it after the swap.
  if (Graphic* old = checkmark.Get(); old && old != graphic) old->fadeAlpha = 1;
  checkmark = graphic;
  ApplyGraphic();
}

void Toggle::Awake() {
  Selectable::Awake();
  ApplyGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = toggleGroup.Get()) {
    g->RegisterToggle(this);
    if (on) g->NotifyToggleOn(this);
  }
  ApplyGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = toggleGroup.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
  Set(!on, true);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (on == value) return;
  ToggleGroup* g = toggleGroup.Get();
  const bool grouped = g && g->isActiveAndEnabled() && IsActive();
  // Refused outright rather than flipped back on, so no listener hears a change that isn't one.
  if (!value && grouped && !g->allowSwitchOff && !g->AnyOtherToggleOn(this)) return;
  on = value;
  // `on` is already true here, so listeners of the toggles being turned off, which run before this
  // one's own, see the new state.
  if (on && grouped) g->NotifyToggleOn(this, sendCallback);
  ApplyGraphic();
  if (sendCallback) onValueChanged.Raise(on);
}

void Toggle::TurnOffForGroup(bool sendCallback) {
  on = false;
  ApplyGraphic();
  if (sendCallback) onValueChanged.Raise(false);
}

void Toggle::ApplyGraphic() {
  if (Graphic* g = checkmark.Get()) g->fadeAlpha = on ? 1.0f : 0.0f;
}

ToggleGroup* Toggle::group() const { return toggleGroup.Get(); }
Graphic* Toggle::graphic() const { return checkmark.Get(); }

}  // namespace quorb::platform
