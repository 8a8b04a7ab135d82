/*
 * Keeps the level chest shut behind a threshold level. OnEnable takes the threshold from the
 * record, locked() compares it with the furthest level, and an opening lets ChestController grant
 * the rewards before the threshold moves up. Awake registers the save source through which
 * WriteSavedValues puts the value into the record.
 */
#include "rewards/QuorbChestController.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "progress/GameDataStorageManager.h"
#include "rewards/ChestController.h"

namespace quorb {

int QuorbChestController::FurthestLevel() {
  return std::max(GameDataStorageManager::GetLevelNumberByGameMode(GameMode::NewOrder),
                  GameDataStorageManager::GetLevelNumberByGameMode(GameMode::Classic));
}

void QuorbChestController::OpenStarsChest() {
  if (locked() || !ChestController::Instance) return;
  ChestController::Instance->OpenQuorbChest();
  // Integer division drops the remainder: level 10 gives 20, and level 37 gives 40, so tens
  // skipped since the last opening bring one chest together.
  NextOpenValue = FurthestLevel() / LEVEL_STEP * LEVEL_STEP + LEVEL_STEP;
  platform::Log::Info("[QuorbChestController] next level chest at level " + std::to_string(NextOpenValue));
  GameDataStorageManager::Save();
}

void QuorbChestController::WriteSavedValues(GameProgressData& record) const {
  record.nextLevelChestOpenValue = NextOpenValue;
}

void QuorbChestController::Awake() {
  Instance = this;
  saveRegistration = GameDataStorageManager::AddSaveSource(*this);
}

void QuorbChestController::OnEnable() {
  // A record without the value (0) waits for the first tenth level, as a fresh one does.
  const int saved = GameDataStorageManager::LoadedGameProgressData.nextLevelChestOpenValue;
  NextOpenValue = saved > 0 ? saved : FIRST_OPEN_VALUE;
}

void QuorbChestController::OnDestroy() {
  saveRegistration = SaveRegistration{};
  if (Instance == this) Instance = nullptr;
}

}  // namespace quorb
