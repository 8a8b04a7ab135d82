#pragma once
#include "bonuses/BonusMap.h"

namespace quorb {

// The bonus manager takes the player's permanent bonus stock from the saved progress when it
// starts, and has the progress saved after every change to the stock. Neutral: nothing saved,
// so an empty stock, and no save.
class SavedBonusStock {
 public:
  virtual ~SavedBonusStock() = default;
  virtual BonusMap<int> SavedPermanentInventory() const { return {}; }
  // The live stock is read through the save's own sources; this only asks for the write.
  virtual void SavePermanentInventory() {}
};

}  // namespace quorb
