#pragma once
// The one saved record: every lasting piece of the player's progress. Copied whole on load and
// on save. Field order and names are those of the save file.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "platform/storage/TimeSpan.h"
#include "levels/GameMode.h"
#include "progress/LifeItem.h"

namespace quorb {

// A default-constructed record is the empty one: every number 0, every reference null.
struct GameProgressData {
  // Version of the app that last upgraded the record.
  std::optional<std::string> appVersion;
  // Single level number of the oldest records; 0 once upgraded.
  std::int32_t lastPlayedLevel = 0;
  // Per-mode level numbers of older records; emptied by the upgrade.
  std::optional<std::map<GameMode, std::int32_t>> lastPlayedLevelDictionary;
  std::int32_t goldAmount = 0;
  // Moment at which the running life-restore countdown started; zero when none runs.
  platform::TimeSpan lifesCooldown;
  // Moment until which lives are unlimited; zero when none was granted.
  platform::TimeSpan lifesInfinityCooldown;
  std::int32_t lifesCount = 0;
  // Stored lives; an entry may be null in a saved record.
  std::optional<std::vector<std::optional<LifeItem>>> lifes;
  std::int32_t chestStarsCount = 0;
  // Permanent bonus stock. A key outside the enumeration survives a load and a save unchanged.
  std::optional<std::map<BonusType, std::int32_t>> permanentInventory;
  std::int32_t nextLevelChestOpenValue = 0;
  // Named counters.
  std::optional<std::map<std::string, std::int32_t>> statistic;
  std::int32_t freeGameModeSwitch = 0;
  GameMode currentGameMode = GameMode::NewOrder;
  std::int32_t lastPlayedLevelNewOrder = 0;
  std::int32_t lastPlayedLevelClassic = 0;

  bool operator==(const GameProgressData&) const = default;
};

}  // namespace quorb
