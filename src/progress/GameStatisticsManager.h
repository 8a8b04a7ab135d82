#pragma once
// Named counters kept across app runs in the saved record. The game counts one: app starts.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/GameState.h"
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
  // Takes the saved counters (an empty set when the record has none), follows the play field's
  // state changes and counts this app start, without saving yet.
  static void OnDataLoaded();
  static void AddStatisticValue(StatisticValue statisticValue, std::int32_t count, bool forceSave);
  static std::int32_t GetStatisticValue(StatisticValue statisticValue);
  // The counters are saved on every change to Loading or to Menu.
  static void OnGameStateChanged(GameState previous, GameState current);

  static std::string_view NameOf(StatisticValue statisticValue);
  static void ResetForTests();

 private:
  static inline platform::Subscription dataLoaded;
  static inline platform::Subscription stateChanged;
};

}  // namespace quorb
