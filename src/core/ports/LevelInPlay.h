#pragma once
#include "levels/LevelConfig.h"

namespace quorb {

// The play field asks which level is in play: its number for the rules that start at a level
// (the intro skip, the head's explosion) and its record for the level's values. The level
// manager answers with its current level; without it, the level the play field's own loader
// loaded last answers (number 1 and no record before any load).
class LevelInPlay {
 public:
  virtual ~LevelInPlay() = default;
  virtual int CurrentLevelNumber() const;
  virtual const LevelConfig* CurrentLevel() const;
};

}  // namespace quorb
