/*
 * Converts the colour-order modes to their names and back.
 */
#include "levels/GameManagerMode.h"

namespace quorb {

std::string_view GameManagerModeName(GameManagerMode mode) {
  switch (mode) {
    case GameManagerMode::Random: return "Random";
    case GameManagerMode::Sequence: return "Sequence";
    case GameManagerMode::Pattern: return "Pattern";
  }
  // Reached only by a value outside the enum's names, such as a cast number.
  return "Unknown";
}

std::optional<GameManagerMode> ParseGameManagerMode(std::string_view name) {
  // A new mode must be added here too, or its name will not parse.
  for (GameManagerMode m : {GameManagerMode::Random, GameManagerMode::Sequence, GameManagerMode::Pattern})
    if (GameManagerModeName(m) == name) return m;
  return std::nullopt;
}

}  // namespace quorb
