#pragma once
#include <cstdint>

namespace quorb {

// The bonus a Bonus ball carries (and the bonuses of the stocks).
enum class BonusType : std::int32_t { None = 0, Bomb = 1, ColorBomb = 2, Rewind = 3, Laser = 4, TimePause = 5, Repaint = 6 };

}  // namespace quorb
