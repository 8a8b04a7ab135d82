/*
 * Turns colours into names and back. Parsing compares against BallColorName for each entry of
 * BALL_COLORS, so a new colour needs both a case and a list entry. Matching is case-sensitive:
 * "red" gives nothing.
 */
#include "core/BallColor.h"

namespace quorb {

std::string_view BallColorName(BallColor color) {
  switch (color) {
    case BallColor::Red: return "Red";
    case BallColor::Green: return "Green";
    case BallColor::Blue: return "Blue";
    case BallColor::Yellow: return "Yellow";
    case BallColor::Magenta: return "Magenta";
  }
  return "Unknown";
}

std::optional<BallColor> ParseBallColor(std::string_view name) {
  for (BallColor c : BALL_COLORS)
    if (BallColorName(c) == name) return c;
  return std::nullopt;
}

}  // namespace quorb
