#pragma once
#include "core/GameState.h"

namespace quorb {

// Whether a change of the game's state sends the chests' souls and rewards back to the pool:
// every change into Menu, LevelStarting, InGame, LevelEnding or GameOver, except the return
// from a pause, after which the level goes on as it was.
bool RetiresFieldObjects(GameState previous, GameState current);

}  // namespace quorb
