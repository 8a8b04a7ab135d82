#pragma once
#include "core/PlayFieldHooks.h"
#include "core/PlayFieldSetup.h"
#include "progress/GameMode.h"

namespace quorb {

// The game mode and level number the shooter works with: those of the level in play
// (NewOrder before any level is loaded).
struct GameModeInPlay {
  static GameMode Mode() {
    if (auto level = PlayFieldSetup::LevelInPlay()) return level->first;
    return GameMode::NewOrder;
  }
  static int LevelNumber() { return PlayFieldHooks::currentLevelNumber ? PlayFieldHooks::currentLevelNumber() : 1; }
};

}  // namespace quorb
