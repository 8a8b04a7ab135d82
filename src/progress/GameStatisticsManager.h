#pragma once
// Named counters kept across app runs in the saved record: app starts, and the score and stars
// of the level won last (the record has no field of its own for them; the counters' map keeps
// them in a form every version of the record reads). One lives for the run, made after the
// saved record is loaded.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "progress/SaveRegistration.h"
#include "progress/SaveSource.h"

namespace quorb {

class GameStatisticsManager final : private SaveSource {
 public:
  enum class StatisticValue : std::int32_t { Session = 0, LastWonLevelScore = 1, LastWonLevelStars = 2 };

  // The live manager; nullptr while there is none.
  static inline GameStatisticsManager* Instance = nullptr;

  // The counters, by the name of their StatisticValue.
  std::map<std::string, std::int32_t> Statistics;

  // Follows OnDataLoaded and runs it at once (the record is loaded by then); registers the
  // counters with the save.
  GameStatisticsManager();
  ~GameStatisticsManager();
  GameStatisticsManager(const GameStatisticsManager&) = delete;
  GameStatisticsManager& operator=(const GameStatisticsManager&) = delete;

  // Takes the saved counters (an empty set when the record has none), follows the play field's
  // state changes and counts this app start, without saving yet.
  void OnDataLoaded();
  void AddStatisticValue(StatisticValue statisticValue, std::int32_t count, bool forceSave);
  std::int32_t GetStatisticValue(StatisticValue statisticValue) const;
  // Sets the value (created if missing); `Save` only if `forceSave` and it changed.
  void SetStatisticValue(StatisticValue statisticValue, std::int32_t value, bool forceSave);
  // The counters are saved on every change to Loading or to Menu.
  void OnGameStateChanged(GameState previous, GameState current);

  static std::string_view NameOf(StatisticValue statisticValue);

 private:
  void WriteSavedValues(GameProgressData& record) const override { record.statistic = Statistics; }

  platform::Subscription dataLoaded;
  platform::Subscription stateChanged;
  SaveRegistration saveRegistration;
};

}  // namespace quorb
