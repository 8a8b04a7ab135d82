#include "progress/PermanentInventorySave.h"

#include "bonuses/BonusesManager.h"
#include "progress/GameDataStorageManager.h"

namespace quorb {

PermanentInventorySave::PermanentInventorySave() {
  saveRegistration = GameDataStorageManager::AddSaveSource(*this);
}

BonusMap<int> PermanentInventorySave::SavedPermanentInventory() const {
  BonusMap<int> stock;
  if (const auto& saved = GameDataStorageManager::LoadedGameProgressData.permanentInventory)
    for (const auto& [type, count] : *saved) stock.Set(type, count);
  return stock;
}

void PermanentInventorySave::SavePermanentInventory() { GameDataStorageManager::Save(); }

void PermanentInventorySave::WriteSavedValues(GameProgressData& record) const {
  if (!BonusesManager::Instance) return;
  // Keys outside the six bonuses (an older or newer app's) came in with the stock and go back
  // out with it unchanged.
  auto& out = record.permanentInventory.emplace();
  for (const auto& [type, count] : BonusesManager::permanentInventory()) out[type] = count;
}

}  // namespace quorb
