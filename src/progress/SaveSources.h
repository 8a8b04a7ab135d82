#pragma once
// Where `GameDataStorageManager::Save` gathers the live values from. Each manager that owns a
// saved value sets its source when it starts (a screen-bound one: while its screen exists) and
// clears it when it goes; a source left empty keeps the value that is in memory. So the saved
// record stays whole while only some of the owners exist.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "platform/storage/TimeSpan.h"
#include "levels/GameMode.h"
#include "progress/LifeItem.h"

namespace quorb {

class SaveSources {
 public:
  // Gold amount.
  static inline std::function<std::int32_t()> goldAmount;
  // Current level number of a game mode.
  static inline std::function<std::int32_t(GameMode)> currentLevelNumber;
  // Lives count, the restore countdown's start moment, the unlimited-lives end moment.
  static inline std::function<std::int32_t()> lifesCount;
  static inline std::function<platform::TimeSpan()> lifesCooldown;
  static inline std::function<platform::TimeSpan()> lifesInfinityCooldown;
  // Level bookkeeping: free mode switches left and the chosen mode.
  static inline std::function<std::int32_t()> freeGameModeSwitch;
  static inline std::function<GameMode()> currentGameMode;
  // The lives screen's stored lives: set only while that screen exists.
  static inline std::function<std::vector<std::optional<LifeItem>>()> lifes;
  // The star chest's shown count: set only while the star chest exists.
  static inline std::function<std::int32_t()> chestStarsCount;
  // The level chest's next opening level.
  static inline std::function<std::int32_t()> nextLevelChestOpenValue;
  // The bonus manager's permanent inventory.
  static inline std::function<std::map<BonusType, std::int32_t>()> permanentInventory;
  // The statistics counters.
  static inline std::function<std::map<std::string, std::int32_t>()> statistic;

  static void Clear() {
    goldAmount = nullptr;
    currentLevelNumber = nullptr;
    lifesCount = nullptr;
    lifesCooldown = nullptr;
    lifesInfinityCooldown = nullptr;
    freeGameModeSwitch = nullptr;
    currentGameMode = nullptr;
    lifes = nullptr;
    chestStarsCount = nullptr;
    nextLevelChestOpenValue = nullptr;
    permanentInventory = nullptr;
    statistic = nullptr;
  }
};

}  // namespace quorb
