#pragma once
#include <cstdint>
#include <string_view>

namespace quorb {

// The play field's state machine. The values are stored and compared as they stand, so keep them.
enum class GameState : std::int32_t {
  Menu = 0,
  Loading = 3,
  LevelStarting = 5,
  InGame = 10,
  LevelEnding = 15,
  GameOver = 20,
  LevelComplete = 30,
  Pause = 40,
};

// The state's name as written in logs and the headless status line ("InGame").
std::string_view GameStateName(GameState state);

}  // namespace quorb
