/*
 * Adds each life to the record as its own LifeItem carrying the source, then saves once for all.
 */
#include "rewards/ports/LivesStorage.h"

#include <string>

#include "progress/GameDataStorageManager.h"

namespace quorb {

void LivesStorage::AddLifeForStorage(int count, std::string_view source) {
  auto& lifes = GameDataStorageManager::LoadedGameProgressData.lifes;
  if (!lifes) lifes.emplace();
  for (int i = 0; i < count; ++i) lifes->push_back(LifeItem{std::string(source)});
  GameDataStorageManager::Save();
}

}  // namespace quorb
