#pragma once
// Announces, in a test, what the play field would: a state change or a removal, through the
// owner's own raise, for tests of the listeners that need no play field behind them.
#include <span>

#include "core/GameManager.h"
#include "core/UpdateProvider.h"

namespace quorb::testing {

struct Announcer {
  static void StateChanged(GameState previous, GameState next) {
    GameManager::Announce(GameManager::gameStateChanged, previous, next);
  }
  static void BallsLineDestroyed(std::span<const platform::Vec3> positions, std::span<const BallConfig> configs,
                                 int combo, bool finalBall) {
    GameManager::Announce(GameManager::ballsLineDestroyed, positions, configs, combo, finalBall);
  }
  static void Frame() { UpdateProvider::Announce(UpdateProvider::OnUpdate); }
  static void BallPlaced() { GameManager::Announce(GameManager::OnBallPlaced); }
};

}  // namespace quorb::testing
