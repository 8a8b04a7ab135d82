#pragma once
#include <cstdint>

namespace quorb {

// What a reward chest gives: gold, stored lives, or one bonus of a kind.
enum class RewardType : std::int32_t {
  Gold = 0,
  Lifes = 10,
  Bomb = 20,
  ColorBomb = 30,
  TimePause = 40,
  Rewind = 50,
  Laser = 60,
  Repaint = 70
};

}  // namespace quorb
