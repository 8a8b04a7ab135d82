#pragma once

namespace quorb {

// The result of the level in play.
struct LevelProgress {
  int score = 0;
  int stars = 0;
};

}  // namespace quorb
