/*
 * Turns pointer events and the interactable switch into a state, and writes that state's colour to
 * the target graphic's tint. The handlers change a flag and call ApplyTransition, which works the
 * state out afresh instead of storing it. Enabled controls also sit in one shared registry, joined
 * in OnEnable and left in OnDisable.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorb::platform {
namespace {
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> selectables;
  return selectables;
}
}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() { return Registry(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic would otherwise keep the tint of the last state, since later transitions write
  // to the new target.
  if (Graphic* old = target.Get(); old && old != graphic) old->tint = Color::White();
  target = graphic;
  // Set even for null, so ApplyTransition doesn't fall back to the graphic on this object.
  targetChosen = true;
  ApplyTransition();
}

void Selectable::SetInteractable(bool value) {
  interactableSelf = value;
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  if (!interactableSelf) return false;
  const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  // The group's answer dates from the last layout pass; without a rect transform only the
  // control's own switch counts.
  return !rt || rt->groupInteractable();
}

// The order of the tests decides: disabled beats pressed, and a held press that leaves the control
// shows Normal until the pointer returns.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown && pointerInside) return SelectionState::Pressed;
  if (pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Awake() {
  if (!target) target = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
  ApplyTransition();
}

void Selectable::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  // Cleared so that the control doesn't come back pressed or highlighted when it is enabled again.
  pointerInside = pointerDown = false;
  if (Graphic* g = target.Get()) g->tint = Color::White();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  pointerDown = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  pointerDown = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside = false;
  ApplyTransition();
}

void Selectable::ApplyTransition() {
  // A graphic added after the control still becomes its target.
  if (!target && !targetChosen) target = gameObject()->GetComponent<Graphic>();
  Graphic* g = target.Get();
  if (!g || transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  g->tint = c * colors.colorMultiplier;
}

Graphic* Selectable::targetGraphic() const { return target.Get(); }

}  // namespace quorb::platform
