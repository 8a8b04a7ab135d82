#pragma once
#include "platform/math/Vec3.h"

namespace quorb {

// The play field asks how many bonuses the player used (for its analytics events), and a blown
// bonus ball asks for its bonus to be freed where it stood. Neutral: none used, nothing freed.
class FieldBonuses {
 public:
  virtual ~FieldBonuses() = default;
  virtual int UsedBonuses() const { return 0; }
  virtual void SpawnBonusOnPos(platform::Vec3 /*position*/) {}
};

}  // namespace quorb
