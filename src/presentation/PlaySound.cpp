/*
 * Starts a sound group on activation and remembers in `active` that it did, so deactivation stops
 * the group only if this component had started it.
 */
#include "presentation/PlaySound.h"

#include "platform/audio/AudioHub.h"
#include "platform/time/Time.h"

namespace quorb {

void PlaySound::OnEnable() {
  platform::AudioHub* hub = platform::AudioHub::Instance();
  if (!hub || !hub->SoundsReady()) return;
  // Only sounds not tied to the object's life are held back here; tied ones play even at time 0.
  if (!disableOnDestroyOrPool && platform::Time::time() <= SILENT_START_SECONDS) return;
  hub->PlaySound(soundName, 1, overridePitch);
  active = true;
}

void PlaySound::OnDisable() {
  platform::AudioHub* hub = platform::AudioHub::Instance();
  if (!disableOnDestroyOrPool || !hub || !hub->SoundsReady() || !active) return;
  hub->StopAllOfSound(soundName);
  active = false;
}

}  // namespace quorb
