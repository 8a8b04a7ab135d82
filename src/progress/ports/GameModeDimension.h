#pragma once
#include "levels/GameMode.h"

namespace quorb {

// The level manager tells analytics the player's chosen game mode, which the analytics service
// files every event under: once the saved record is in, and on every mode change. Neutral: no
// analytics stands, nothing to tell.
class GameModeDimension {
 public:
  virtual ~GameModeDimension() = default;
  virtual void SetGameMode(GameMode /*mode*/) {}
};

}  // namespace quorb
