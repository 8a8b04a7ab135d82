/*
 * Decides when the current level goes to PlayFieldSetup and when the play field is unloaded. Start
 * and QuitToMenu share one level threshold and both load through LoadCurrentLevel, which takes the
 * mode, number and record from LevelManager and logs a failure.
 */
#include "progress/GameProgressManager.h"

#include <string>

#include "core/PlayFieldSetup.h"
#include "platform/log/Log.h"
#include "progress/LevelManager.h"

namespace quorb {
namespace {
constexpr const char* kTag = "[GameProgressManager] ";
}  // namespace

void GameProgressManager::Awake() { Instance = this; }

void GameProgressManager::OnDestroy() {
  // The check keeps the pointer of another instance whose Awake has run since.
  if (Instance == this) Instance = nullptr;
}

void GameProgressManager::Start() {
  const LevelManager* levels = LevelManager::Instance;
  // A level already started (by a run that names its level) is not loaded a second time.
  if (levels && !PlayFieldSetup::LevelInPlay() && levels->GetCurrentLevelNumber() <= DIRECT_START_LEVELS &&
      levels->freeGameModeSwitch < FREE_SWITCHES_FOR_MENU)
    LoadCurrentLevel();
}

bool GameProgressManager::LoadCurrentLevel() {
  const LevelManager* levels = LevelManager::Instance;
  // Null stands for two cases here, no LevelManager and a mode without records; both end in the
  // error below.
  const LevelConfig* level = levels ? levels->currentLevel() : nullptr;
  if (!level) {
    platform::Log::Error(std::string(kTag) + "no level to load: the chosen mode has no level records");
    return false;
  }
  std::string error;
  if (PlayFieldSetup::LoadLevel(levels->currentGameMode(), levels->GetCurrentLevelNumber(), *level, &error)) return true;
  platform::Log::Error(kTag + error);
  return false;
}

void GameProgressManager::QuitToMenu(bool fromUI) {
  const LevelManager* levels = LevelManager::Instance;
  // The free switches do not count here, unlike in Start. Without `fromUI`, level 2 is loaded
  // again and level 3 is unloaded.
  if (fromUI || !levels || levels->GetCurrentLevelNumber() > DIRECT_START_LEVELS)
    PlayFieldSetup::UnloadLevel();
  else
    LoadCurrentLevel();
}

}  // namespace quorb
