/*
 * Gives each game state its log name; a number that matches no enumerator, such as 4, falls past
 * the switch and comes back as "Unknown".
 */
#include "core/GameState.h"

namespace quorb {

std::string_view GameStateName(GameState state) {
  switch (state) {
    case GameState::Menu: return "Menu";
    case GameState::Loading: return "Loading";
    case GameState::LevelStarting: return "LevelStarting";
    case GameState::InGame: return "InGame";
    case GameState::LevelEnding: return "LevelEnding";
    case GameState::GameOver: return "GameOver";
    case GameState::LevelComplete: return "LevelComplete";
    case GameState::Pause: return "Pause";
  }
  return "Unknown";
}

}  // namespace quorb
