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
    // A missing value reads as capped at every start, so it is held in memory only: writing it
    // at first start would make the store's key (two waits for the disk) for nothing. A stored
    // value other than 1 is written back as 1.
    const bool rewrite = settings.HasKey(FPS_CAP_KEY) && settings.GetInt(FPS_CAP_KEY, 1) != 1;
    settings.SetInt(FPS_CAP_KEY, 1);
    if (rewrite) settings.Save();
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
