/*
 * Gives each kind of special ball an explicit 32-bit value, with None at zero.
 */
#pragma once
#include <cstdint>

namespace quorb {

enum class SpecialBallType : std::int32_t { None = 0, BubbleGum = 10, Slime = 20, DarkEnergy = 30, Potion = 40 };

}  // namespace quorb
