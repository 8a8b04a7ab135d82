/*
 * Shows the stored frame-rate choice on a toggle and, when the player changes it, saves it and
 * applies it to the running game.
 */
#include "ui/FpsCapToggle.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/ui/Toggle.h"
#include "services/Bootstrap.h"

namespace quorb {

void FpsCapToggle::Awake() {
  auto* toggle = gameObject()->GetComponent<platform::Toggle>();
  if (!toggle) return;
  // Set before listening, so showing the stored choice applies nothing.
  toggle->SetIsOnWithoutNotify(platform::EncryptedSettingsStore::Instance().GetInt(Bootstrap::FPS_CAP_KEY, 0) > 0);
  changeSubscription = toggle->onValueChanged.Subscribe(this, &FpsCapToggle::OnValueChanged);
}

void FpsCapToggle::OnValueChanged(bool isOn) {
  platform::EncryptedSettingsStore& settings = platform::EncryptedSettingsStore::Instance();
  settings.SetInt(Bootstrap::FPS_CAP_KEY, isOn ? 1 : 0);
  settings.Save();
  // The call passes no value, so the new choice is stored before it.
  Bootstrap::ApplyFrameRateSetting();
}

}  // namespace quorb
