#include "rewards/ports/PermanentBonusStock.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "bonuses/BonusMap.h"
#include "bonuses/BonusesManager.h"
#include "progress/GameDataStorageManager.h"

namespace quorb {

void PermanentBonusStock::AddItemToPermanentInventoryInventory(const std::map<BonusType, int>& items) {
  // The live bonus manager owns the stock (and writes it into every save): it takes them, and
  // saves; adding to the record behind its back would be undone by the next save.
  if (BonusesManager::Instance) {
    BonusMap<int> add;
    for (const auto& [type, count] : items) add.Set(type, count);
    BonusesManager::AddItemToPermanentInventoryInventory(add);
    return;
  }
  auto& stock = GameDataStorageManager::LoadedGameProgressData.permanentInventory;
  if (!stock) stock.emplace();
  for (const auto& [type, count] : items) {
    const std::int64_t sum = static_cast<std::int64_t>((*stock)[type]) + count;
    (*stock)[type] = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
  }
  GameDataStorageManager::Save();
}

}  // namespace quorb
