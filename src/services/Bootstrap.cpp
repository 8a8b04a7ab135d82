#include "services/Bootstrap.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/time/Time.h"
#include "progress/GameDataStorageManager.h"

namespace quorb {

void Bootstrap::Awake() {
  platform::GameObject::DontDestroyOnLoad(gameObject());
  ApplyFrameRateSetting();
}

void Bootstrap::ApplyFrameRateSetting() {
  platform::EncryptedSettingsStore& settings = platform::EncryptedSettingsStore::Instance();
  if (settings.GetInt(FPS_CAP_KEY, 1) >= 1) {
    platform::Time::SetTargetFrameRate(CAPPED_FRAME_RATE);
    platform::Time::SetVSyncCount(1);
    settings.SetInt(FPS_CAP_KEY, 1);
    settings.Save();
  } else {
    platform::Time::SetTargetFrameRate(FULL_FRAME_RATE);
    platform::Time::SetVSyncCount(0);
  }
}

void Bootstrap::Start() { StartRoutine(LoadWhenDataReady()); }

platform::Routine Bootstrap::LoadWhenDataReady() {
  // A record that no store could hold is still played with from memory (and written again at
  // every save); only one that is not there yet holds the game back.
  while (!GameDataStorageManager::Initialized && !GameDataStorageManager::Started) co_await platform::EndOfFrame{};
  load = platform::Engine::Current()->LoadSceneAsync(nextScene);
}

}  // namespace quorb
