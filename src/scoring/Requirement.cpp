/*
 * Adds in 64 bits, so a large value is clamped to the goal instead of overflowing.
 */
#include "scoring/Requirement.h"

#include <algorithm>
#include <cstdint>

namespace quorb {

void Requirement::Increment(int value) {
  if (goalReached()) return;
  const std::int64_t sum = static_cast<std::int64_t>(currIncrement) + value;
  currIncrement = static_cast<int>(std::clamp<std::int64_t>(sum, 0, goalIncrement));
  // A goal of 0 counts as reached from the start and raises nothing.
  if (currIncrement == goalIncrement) Goal.Raise();
}

}  // namespace quorb
