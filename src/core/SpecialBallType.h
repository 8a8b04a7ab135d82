#pragma once
#include <cstdint>
#include <string_view>

namespace quorb {

enum class SpecialBallType : std::int32_t { None = 0, BubbleGum = 10, Slime = 20, DarkEnergy = 30, Potion = 40 };

// "None", "BubbleGum", "Slime", "DarkEnergy" or "Potion"; "" for any other value.
std::string_view SpecialBallTypeName(SpecialBallType type);

}  // namespace quorb
