#pragma once
// The permanent bonus stock in the saved progress: the bonus manager starts from the saved
// stock, and every save takes the live stock back into the record (while a bonus manager
// lives; else the record keeps what it holds). One lives for the run, made after the saved
// record is loaded; it answers the bonus manager's SavedBonusStock questions.
#include "bonuses/ports/SavedBonusStock.h"
#include "progress/SaveRegistration.h"
#include "progress/SaveSource.h"

namespace quorb {

class PermanentInventorySave final : public SavedBonusStock, private SaveSource {
 public:
  PermanentInventorySave();
  PermanentInventorySave(const PermanentInventorySave&) = delete;
  PermanentInventorySave& operator=(const PermanentInventorySave&) = delete;

  // The stock of the record in memory, in key order (empty when the record has none).
  BonusMap<int> SavedPermanentInventory() const override;
  void SavePermanentInventory() override;

 private:
  void WriteSavedValues(GameProgressData& record) const override;

  SaveRegistration saveRegistration;
};

}  // namespace quorb
