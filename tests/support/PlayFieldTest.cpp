/*
 * Gives gtest readable text for game states, ball colours and ball configs; the overloads live in
 * namespace quorb, so argument-dependent lookup finds them for that namespace's types.
 */
#include "support/PlayFieldTest.h"

namespace quorb {

void PrintTo(GameState state, std::ostream* os) { *os << GameStateName(state); }

void PrintTo(BallColor color, std::ostream* os) { *os << BallColorName(color); }

void PrintTo(const BallConfig& config, std::ostream* os) {
  static constexpr const char* kTypes[] = {"Common", "Bonus", "Final", "Special"};
  // A type outside 0 to 3 prints as "?" instead of indexing past the four names.
  const int type = static_cast<int>(config.ballType);
  *os << "{" << (type >= 0 && type < 4 ? kTypes[type] : "?") << " " << BallColorName(config.ballColor)
      << " bonus " << static_cast<int>(config.bonusType) << " special " << static_cast<int>(config.specialBallType)
      << "}";
}

}  // namespace quorb
