#pragma once
#include <vector>

#include "core/BallConfig.h"
#include "core/BonusType.h"

namespace quorb {

// One row of the bonus table: the ball the gun fires for a bonus. A colour bomb has one row
// per colour, told apart by the colour of their first ball record.
struct Bonus {
  BonusType bonunsType = BonusType::None;
  std::vector<BallConfig> ballConfig;

  bool operator==(const Bonus&) const = default;
};

}  // namespace quorb
