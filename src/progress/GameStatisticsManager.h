#pragma once
// Named counters kept across app runs in the saved record. The game counts one: app starts.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/events/Subscription.h"

namespace quorb {

class GameStatisticsManager {
 public:
  enum class StatisticValue : std::int32_t { Session = 0 };

  // The counters, by the name of their StatisticValue.
  static inline std::map<std::string, std::int32_t> Statistics;

  // Called before the first scene: follows OnDataLoaded and runs it at once (the record is
  // loaded by then).
  static void Initialize();
  // Takes the saved counters (an empty set when the record has none) and counts this app start,
  // without saving yet.
  static void OnDataLoaded();
  static void AddStatisticValue(StatisticValue statisticValue, std::int32_t count, bool forceSave);
  static std::int32_t GetStatisticValue(StatisticValue statisticValue);
  // Listener of the play field's state changes, given as GameState values: the counters are
  // saved on every change to Loading or to Menu.
  static void OnGameStateChanged(std::int32_t previous, std::int32_t current);

  static constexpr std::int32_t GAME_STATE_MENU = 0;
  static constexpr std::int32_t GAME_STATE_LOADING = 3;

  static std::string_view NameOf(StatisticValue statisticValue);
  static void ResetForTests();

 private:
  static inline platform::Subscription dataLoaded;
};

}  // namespace quorb
