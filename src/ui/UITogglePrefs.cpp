/*
 * Ties a toggle to one of AudioHub's two mute settings, chosen by `muteSounds` once in Awake. The
 * toggle means "audible" and the setting "muted", so the value is inverted both ways.
 */
#include "ui/UITogglePrefs.h"

#include "platform/audio/AudioHub.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

namespace quorb {

void UITogglePrefs::Awake() {
  auto* toggle = gameObject()->GetComponent<platform::Toggle>();
  if (!toggle) return;
  if (muteSounds)
    changeSubscription = toggle->onValueChanged.Subscribe(this, &UITogglePrefs::MuteSounds);
  else
    changeSubscription = toggle->onValueChanged.Subscribe(this, &UITogglePrefs::MuteMusic);
}

void UITogglePrefs::OnEnable() {
  auto* toggle = gameObject()->GetComponent<platform::Toggle>();
  platform::AudioHub* hub = platform::AudioHub::Instance();
  if (!toggle || !hub) return;
  const std::optional<bool> muted = muteSounds ? hub->SoundsMutedSetting() : hub->MusicMutedSetting();
  // Set without notifying, so that showing the switch does not write the setting back; an unset
  // one stays unset.
  toggle->SetIsOnWithoutNotify(!muted.value_or(false));
}

void UITogglePrefs::MuteSounds(bool active) {
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->SetSoundsMutedSetting(!active);
}

void UITogglePrefs::MuteMusic(bool active) {
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->SetMusicMutedSetting(!active);
}

}  // namespace quorb
