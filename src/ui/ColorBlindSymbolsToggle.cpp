/*
 * Binds the toggle to ColorBlindSymbols in both directions. Awake subscribes for changes, while
 * OnEnable rereads the stored value at each opening and sets it without notifying, so showing it
 * stores nothing.
 */
#include "ui/ColorBlindSymbolsToggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"
#include "progress/ColorBlindSymbols.h"

namespace quorb {

void ColorBlindSymbolsToggle::Awake() {
  if (auto* toggle = gameObject()->GetComponent<platform::Toggle>())
    changed = toggle->onValueChanged.Subscribe([](bool isOn) { ColorBlindSymbols::SetEnabled(isOn); });
}

void ColorBlindSymbolsToggle::OnEnable() {
  if (auto* toggle = gameObject()->GetComponent<platform::Toggle>())
    toggle->SetIsOnWithoutNotify(ColorBlindSymbols::Enabled());
}

}  // namespace quorb
