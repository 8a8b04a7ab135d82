#pragma once
// The player's place in the levels as the services read it: the game mode in play and the
// current level number of that mode (the one that comes next after a win).
//
// The level manager owns both and keeps them in the saved record; the services read them from
// there, and the mode of the level in play wins while one is loaded.
#include <cstdint>

#include "levels/GameMode.h"

namespace quorb {

class LevelProgress {
 public:
  static GameMode CurrentGameMode();
  static std::int32_t CurrentLevelNumber();
};

}  // namespace quorb
