#pragma once
#include "levels/GameMode.h"
#include "levels/LevelConfig.h"

namespace quorb {

// The play field and the gun ask which level is in play: its number for the rules that start at
// a level (the intro skip, the head's explosion), its record for the level's values, and the
// game mode the gun plays. The number and the record are those of the level the play field's
// loader loaded last (number 1 and no record before any load): the level manager's current
// level moves on the moment a level is won, while its end still plays out. The mode is the
// player's chosen one where the level manager answers, so the gun stands as the chosen mode
// has it in the menu too; neutral: the loaded level's mode, else NewOrder.
class LevelInPlay {
 public:
  virtual ~LevelInPlay() = default;
  virtual int CurrentLevelNumber() const;
  virtual const LevelConfig* CurrentLevel() const;
  virtual GameMode CurrentGameMode() const;
};

}  // namespace quorb
