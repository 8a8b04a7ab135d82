#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorb {

// Only Common balls match; a Final ball closes each track and cannot be shot.
enum class BallType : std::int32_t { Common = 0, Bonus = 1, Final = 2, Special = 3 };

// "Common", "Bonus", "Final" or "Special"; nothing for any other text.
std::optional<BallType> ParseBallType(std::string_view name);

}  // namespace quorb
