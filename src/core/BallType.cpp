/*
 * Compares text with the type names exactly, so "common" in lower case gives nothing.
 */
#include "core/BallType.h"

namespace quorb {

std::optional<BallType> ParseBallType(std::string_view s) {
  if (s == "Common") return BallType::Common;
  if (s == "Bonus") return BallType::Bonus;
  if (s == "Final") return BallType::Final;
  if (s == "Special") return BallType::Special;
  return std::nullopt;
}

}  // namespace quorb
