/*
 * Shows or hides a sprite's renderer to match one saved on/off setting; components read it when
 * enabled and then follow the change event until they are disabled.
 */
#include "presentation/ColorBlindSymbols.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/SettingsStore.h"

namespace quorb {

platform::Event<ColorBlindSymbols, bool> ColorBlindSymbols::changed{"changed"};

bool ColorBlindSymbols::Enabled() { return platform::SettingsStore::Instance().GetInt(SETTING_KEY, 0) != 0; }

void ColorBlindSymbols::SetEnabled(bool on) {
  platform::SettingsStore& store = platform::SettingsStore::Instance();
  // Read before the store is written; afterwards Enabled would return the new value and the
  // comparison below could not see a change.
  const bool was = Enabled();
  store.SetInt(SETTING_KEY, on ? 1 : 0);
  store.Save();
  if (was != on) changed.Raise(on);
}

void ColorBlindSymbols::Awake() { look = gameObject()->GetComponent<platform::Renderer>(); }

void ColorBlindSymbols::OnEnable() {
  // Pooled balls come back through here, so each one shows the setting as it stands now.
  Apply(Enabled());
  changeSubscription = changed.Subscribe([this](bool on) { Apply(on); });
}

void ColorBlindSymbols::OnDisable() { changeSubscription.Unsubscribe(); }

void ColorBlindSymbols::Apply(bool on) {
  if (look) look->SetEnabled(on);
}

}  // namespace quorb
