/*
 * Pays out a reward chest in one synchronous pass. The two public openers lead to Open, which
 * draws gold, an ordinary bonus and a valuable, noting each in _rewards as it goes. Gold goes to
 * MoneyManager or straight into the saved record, lives to the LivesStorage port, and bonuses are
 * gathered in a map for one call to the PermanentBonusStock port. OnChestOpened is raised last, so
 * its listeners find everything already granted.
 */
#include "rewards/ChestController.h"

#include <array>
#include <map>
#include <span>

#include "core/BonusType.h"
#include "platform/events/Port.h"
#include "platform/random/Random.h"
#include "progress/GameDataStorageManager.h"
#include "progress/MoneyManager.h"
#include "rewards/ports/LivesStorage.h"
#include "rewards/ports/PermanentBonusStock.h"

namespace quorb {

namespace {

constexpr std::array<int, 3> kStarChestGold{10, 15, 20};
constexpr std::array<int, 4> kQuorbChestGold{15, 20, 25, 30};
constexpr std::array<RewardType, 3> kOrdinaryBonuses{RewardType::Bomb, RewardType::ColorBomb, RewardType::TimePause};
constexpr std::array<RewardType, 4> kValuables{RewardType::Lifes, RewardType::Rewind, RewardType::Laser,
                                               RewardType::Repaint};

template <typename T>
T Draw(std::span<const T> list) {
  // The list must not be empty, and the index stays in bounds only because Range leaves out its
  // upper limit.
  return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

// Gold and lives are not bonuses and map to None; Open grants them by other routes and never
// passes them here.
BonusType BonusOf(RewardType type) {
  switch (type) {
    case RewardType::Bomb: return BonusType::Bomb;
    case RewardType::ColorBomb: return BonusType::ColorBomb;
    case RewardType::TimePause: return BonusType::TimePause;
    case RewardType::Rewind: return BonusType::Rewind;
    case RewardType::Laser: return BonusType::Laser;
    case RewardType::Repaint: return BonusType::Repaint;
    case RewardType::Gold:
    case RewardType::Lifes: break;
  }
  return BonusType::None;
}

void AddGold(int count) {
  if (MoneyManager::Instance) {
    MoneyManager::Instance->AddMoney(count);
    return;
  }
  // Without the gold's owner the record takes it, as the owner would on its next start.
  GameDataStorageManager::LoadedGameProgressData.goldAmount += count;
  GameDataStorageManager::Save();
}

}  // namespace

void ChestController::Awake() { Instance = this; }

void ChestController::OnDestroy() {
  // A newer controller may already have taken Instance, and its pointer must survive this one's
  // end.
  if (Instance == this) Instance = nullptr;
}

void ChestController::Open(int chestId) {
  _rewards.clear();
  const bool stars = chestId == STAR_CHEST;
  const int gold = stars ? Draw(std::span<const int>(kStarChestGold)) : Draw(std::span<const int>(kQuorbChestGold));
  _rewards.push_back({gold, RewardType::Gold});
  AddGold(gold);

  // The ordinary and valuable lists share no entry, so the map ends with two bonuses of 1 each, or
  // one when lives are drawn.
  std::map<BonusType, int> bonuses;
  const RewardType ordinary = Draw(std::span<const RewardType>(kOrdinaryBonuses));
  _rewards.push_back({1, ordinary});
  bonuses[BonusOf(ordinary)] += 1;

  const RewardType valuable = Draw(std::span<const RewardType>(kValuables));
  if (valuable == RewardType::Lifes) {
    _rewards.push_back({STORED_LIVES, valuable});
    platform::Port<LivesStorage>::Get().AddLifeForStorage(STORED_LIVES, stars ? STAR_CHEST_SOURCE : QUORB_CHEST_SOURCE);
  } else {
    _rewards.push_back({1, valuable});
    bonuses[BonusOf(valuable)] += 1;
  }
  platform::Port<PermanentBonusStock>::Get().AddItemToPermanentInventoryInventory(bonuses);
  // The span views _rewards itself, which the next opening clears, so a listener that needs the
  // rewards later must copy them.
  OnChestOpened.Raise(chestId, std::span<const Reward>(_rewards));
}

}  // namespace quorb
