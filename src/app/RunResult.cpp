/*
 * Keeps the outcome and game time of the latest level by following GameManager's state changes.
 */
#include "app/RunResult.h"

#include "core/GameManager.h"
#include "platform/time/Time.h"

namespace quorb {

void RunResult::Listen(const platform::TimeState& gameClock) {
  // Set before subscribing, because the handler reads the clock at a level's end.
  clock = &gameClock;
  subscription = GameManager::gameStateChanged.Subscribe(this, &RunResult::OnGameStateChanged);
}

void RunResult::OnGameStateChanged(GameState, GameState next) {
  switch (next) {
    case GameState::Loading:
    case GameState::LevelStarting:
      _result = nullptr;
      break;
    case GameState::LevelComplete:
      _result = "won";
      endTime = static_cast<float>(clock->time);
      break;
    case GameState::GameOver:
      _result = "lost";
      endTime = static_cast<float>(clock->time);
      break;
    default:
      break;
  }
}

// A finished level's time stays frozen; otherwise the clock runs on, and before Listen it is 0.
double RunResult::gameTime() const { return _result ? endTime : clock ? clock->time : 0; }

}  // namespace quorb
