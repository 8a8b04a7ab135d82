/*
 * Works on its own copy of the record's counters, taken at load and handed back through
 * WriteSavedValues. Adding or setting a value changes that copy; a save is asked for by
 * `forceSave` or by the play field entering Loading or Menu.
 */
#include "progress/GameStatisticsManager.h"

#include "core/GameManager.h"
#include "progress/GameDataStorageManager.h"

namespace quorb {

GameStatisticsManager::GameStatisticsManager() {
  Instance = this;
  dataLoaded = GameDataStorageManager::OnDataLoaded.Subscribe([this] { OnDataLoaded(); });
  saveRegistration = GameDataStorageManager::AddSaveSource(*this);
  OnDataLoaded();
}

GameStatisticsManager::~GameStatisticsManager() {
  if (Instance == this) Instance = nullptr;
}

void GameStatisticsManager::OnDataLoaded() {
  const auto& saved = GameDataStorageManager::LoadedGameProgressData.statistic;
  // Replaces the whole map rather than merging, so counts not yet saved are gone after a load.
  Statistics = saved ? *saved : std::map<std::string, std::int32_t>{};
  stateChanged = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState current) { OnGameStateChanged(previous, current); });
  // Has to follow the replacement above, or the count would go with the old map. A saved 4 becomes
  // 5; with no saved entry the counter starts at 1.
  AddStatisticValue(StatisticValue::Session, 1, false);
}

void GameStatisticsManager::AddStatisticValue(StatisticValue statisticValue, std::int32_t count, bool forceSave) {
  // A missing counter starts at `count` itself; an existing one is left as it is here and added to
  // below.
  auto [it, added] = Statistics.try_emplace(std::string(NameOf(statisticValue)), count);
  // Counters wrap around like the 32-bit integers of the record rather than overflow.
  if (!added) it->second = static_cast<std::int32_t>(static_cast<std::uint32_t>(it->second) + static_cast<std::uint32_t>(count));
  if (forceSave) GameDataStorageManager::Save();
}

void GameStatisticsManager::SetStatisticValue(StatisticValue statisticValue, std::int32_t value, bool forceSave) {
  auto [it, added] = Statistics.try_emplace(std::string(NameOf(statisticValue)), value);
  // Compared before the assignment below. A newly created entry counts as changed even when its
  // value is 0.
  const bool changed = added || it->second != value;
  it->second = value;
  if (forceSave && changed) GameDataStorageManager::Save();
}

std::int32_t GameStatisticsManager::GetStatisticValue(StatisticValue statisticValue) const {
  const auto it = Statistics.find(std::string(NameOf(statisticValue)));
  // A missing counter reads as 0 and, unlike in the two writers, is not created.
  return it == Statistics.end() ? 0 : it->second;
}

void GameStatisticsManager::OnGameStateChanged(GameState, GameState current) {
  if (current == GameState::Loading || current == GameState::Menu) GameDataStorageManager::Save();
}

// These names are the keys in the saved map, so a renamed one would no longer find its saved
// count.
std::string_view GameStatisticsManager::NameOf(StatisticValue statisticValue) {
  switch (statisticValue) {
    case StatisticValue::Session: return "Session";
    case StatisticValue::LastWonLevelScore: return "LastWonLevelScore";
    case StatisticValue::LastWonLevelStars: return "LastWonLevelStars";
  }
  return "";
}

}  // namespace quorb
