#include "scoring/FieldStateChange.h"

namespace quorb {

bool RetiresFieldObjects(GameState previous, GameState current) {
  switch (current) {
    case GameState::InGame:
      // Dropping souls in flight here would leave their chest short of souls it can never be
      // sent again.
      return previous != GameState::Pause;
    case GameState::Menu:
    case GameState::LevelStarting:
    case GameState::LevelEnding:
    case GameState::GameOver:
      return true;
    case GameState::Loading:
    case GameState::LevelComplete:
    case GameState::Pause:
      return false;
  }
  return false;
}

}  // namespace quorb
