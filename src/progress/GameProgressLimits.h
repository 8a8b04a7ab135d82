#pragma once
// What the game can put into the saved record, and the record brought within it. A saved file is
// outside input (a flipped byte, a hand edit): a value the game could never have written is
// clamped to the nearest one it could, with one warning naming the field, when the record is
// loaded, and before every write, so no such value is ever saved.
//
//   goldAmount                      0 or more (gold is added without bound and never spent below 0)
//   lifesCount                      0…5
//   lifesCooldown, …InfinityCooldown  moments from year 1 to year 9999; others read as none (0)
//   lifes                           at most MAX_STORED_LIVES entries (the rest are dropped)
//   chestStarsCount                 0 or more
//   nextLevelChestOpenValue         0…MAX_LEVEL
//   freeGameModeSwitch              0…2 (nothing in the game adds to it)
//   currentGameMode                 NewOrder or Classic; anything else reads as NewOrder
//   lastPlayedLevelNewOrder/Classic 0…MAX_LEVEL (0: a record older than these fields)
//   lastPlayedLevel, and the values of lastPlayedLevelDictionary (old records): 0…MAX_LEVEL
//   permanentInventory, statistic   counts of 0 or more (keys outside the enumeration are kept)
// A gold amount changed within its range cannot be told from a real one; nothing is claimed there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "progress/GameProgressData.h"

namespace quorb {

class GameProgressLimits {
 public:
  static constexpr std::int32_t MAX_FREE_MODE_SWITCHES = 2;
  // Far beyond any level the game has or will have.
  static constexpr std::int32_t MAX_LEVEL = 100000;
  static constexpr std::size_t MAX_STORED_LIVES = 1000;
  // 23:59:59.9999999 on 31 December 9999, the last moment a clock of the platform can show.
  static constexpr std::int64_t MAX_MOMENT_TICKS = 3155378975999999999;

  // Brings every field within its range; one line per field changed ("lifesCount 252 is outside
  // 0…5; 5 is kept").
  static std::vector<std::string> Clamp(GameProgressData& record);
};

}  // namespace quorb
