#pragma once
#include <map>

#include "core/BonusType.h"

namespace quorb {

// The reward chests add bonuses to the player's lasting stock. The neutral answer hands them to
// the bonus manager while it stands, and otherwise adds them to the saved record and saves, so
// no reward is lost when the manager is not there (it reads the record when it starts).
class PermanentBonusStock {
 public:
  virtual ~PermanentBonusStock() = default;
  virtual void AddItemToPermanentInventoryInventory(const std::map<BonusType, int>& items);
};

}  // namespace quorb
