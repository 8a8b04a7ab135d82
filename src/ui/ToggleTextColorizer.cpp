/*
 * Picks one colour from the toggle's state and writes it to the listed texts, skipping those that
 * are gone.
 */
#include "ui/ToggleTextColorizer.h"

#include "platform/scene/GameObject.h"

namespace quorb {

void ToggleTextColorizer::Awake() {
  if (!toggle) toggle = gameObject()->GetComponent<platform::Toggle>();
  if (platform::Toggle* t = toggle.Get()) changed = t->onValueChanged.Subscribe([this](bool) { Apply(); });
}

void ToggleTextColorizer::OnEnable() { Apply(); }

void ToggleTextColorizer::OnDestroy() { changed = {}; }

void ToggleTextColorizer::Apply() {
  const platform::Toggle* t = toggle.Get();
  if (!t) return;
  // Disabled is tested first, so a toggle that is on but takes no presses still gets the disabled
  // colour.
  const platform::Color color = !t->interactable() ? _disabledColor : t->isOn() ? _selectedColor : _normalColor;
  for (const auto& target : _targetTexts)
    if (platform::Text* text = target.Get()) text->color = color;
}

}  // namespace quorb
