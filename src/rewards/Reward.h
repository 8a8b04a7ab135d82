#pragma once
#include "rewards/RewardType.h"

namespace quorb {

// One reward of an opened chest: so much gold, so many lives, or so many of a bonus.
struct Reward {
  int count = 0;
  RewardType type = RewardType::Gold;

  bool operator==(const Reward&) const = default;
};

}  // namespace quorb
