#pragma once
#include "core/PlayFieldSetup.h"
#include "core/ports/LevelInPlay.h"
#include "levels/GameMode.h"
#include "platform/events/Port.h"

namespace quorb {

// The game mode and level number the shooter works with: those of the level in play
// (NewOrder before any level is loaded).
struct GameModeInPlay {
  static GameMode Mode() {
    if (auto level = PlayFieldSetup::LevelInPlay()) return level->first;
    return GameMode::NewOrder;
  }
  static int LevelNumber() { return platform::Port<LevelInPlay>::Get().CurrentLevelNumber(); }
};

}  // namespace quorb
