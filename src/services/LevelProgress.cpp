/*
 * Prefers the mode of the level in play to the saved one; the level number comes from the saved
 * record, for whichever mode that gives.
 */
#include "services/LevelProgress.h"

#include "core/PlayFieldSetup.h"
#include "progress/GameDataStorageManager.h"

namespace quorb {

GameMode LevelProgress::CurrentGameMode() {
  if (const auto level = PlayFieldSetup::LevelInPlay()) return level->first;
  return GameDataStorageManager::LoadedGameProgressData.currentGameMode;
}

std::int32_t LevelProgress::CurrentLevelNumber() {
  return GameDataStorageManager::GetLevelNumberByGameMode(CurrentGameMode());
}

}  // namespace quorb
