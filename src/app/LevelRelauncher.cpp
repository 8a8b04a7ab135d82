/*
 * Waits for the game state to reach a win or a loss, then runs a routine that pauses and loads a
 * level through PlayFieldSetup.
 */
#include "app/LevelRelauncher.h"

#include <string>

#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "platform/log/Log.h"

namespace quorb {

void LevelRelauncher::Awake() {
  subscription = GameManager::gameStateChanged.Subscribe([this](GameState, GameState next) {
    if (next == GameState::LevelComplete || next == GameState::GameOver)
      StartRoutine(Relaunch(next == GameState::LevelComplete));
  });
}

platform::Routine LevelRelauncher::Relaunch(bool won) {
  co_await platform::WaitForSecondsRealtime{DELAY};
  // Read after the wait, so the level in play at that moment counts; with none, nothing is loaded.
  const auto level = PlayFieldSetup::LevelInPlay();
  if (!level) co_return;
  const auto [mode, number] = *level;
  platform::Log::Info(std::string("[LevelRelauncher] level ") + std::to_string(number) + (won ? " won" : " lost"));
  std::string error;
  // After winning level 3 this tries 4; if that load fails, the line below loads 3 again, and only
  // its failure is logged.
  if (won && PlayFieldSetup::LoadLevel(mode, number + 1, &error)) co_return;
  if (!PlayFieldSetup::LoadLevel(mode, number, &error)) platform::Log::Error("[LevelRelauncher] " + error);
}

}  // namespace quorb
