#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorb {

enum class BallColor : std::int32_t { Red = 0, Green = 1, Blue = 2, Yellow = 3, Magenta = 4 };

// Every colour, in value order: the candidate list the level's colours are drawn from.
inline constexpr std::array<BallColor, 5> BALL_COLORS{BallColor::Red, BallColor::Green, BallColor::Blue,
                                                      BallColor::Yellow, BallColor::Magenta};

std::string_view BallColorName(BallColor color);
// "Red" … "Magenta"; nothing for any other text.
std::optional<BallColor> ParseBallColor(std::string_view name);

}  // namespace quorb
