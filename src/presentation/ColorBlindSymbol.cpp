#include "presentation/ColorBlindSymbol.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "progress/ColorBlindSymbols.h"

namespace quorb {

void ColorBlindSymbol::Awake() { look = gameObject()->GetComponent<platform::Renderer>(); }

void ColorBlindSymbol::OnEnable() {
  // Pooled balls come back through here, so each one shows the setting as it stands now.
  Apply(ColorBlindSymbols::Enabled());
  changeSubscription = ColorBlindSymbols::Changed.Subscribe([this](bool on) { Apply(on); });
}

void ColorBlindSymbol::OnDisable() { changeSubscription.Unsubscribe(); }

void ColorBlindSymbol::Apply(bool on) {
  if (look) look->SetEnabled(on);
}

}  // namespace quorb
