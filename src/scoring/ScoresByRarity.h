#pragma once
#include "scoring/ChestRarity.h"

namespace quorb {

// The points a score reward pays for a chest of one rarity.
struct ScoresByRarity {
  ChestRarity rarity = ChestRarity::Common;
  int Scores = 0;
};

}  // namespace quorb
