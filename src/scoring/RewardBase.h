#pragma once
// The object an opened chest releases: it rises out of the chest and stays until the next
// level starts (or the field is left). What it grants is up to the kind of reward.
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "scoring/ChestRarity.h"

namespace quorb {

class RewardBase : public platform::Component {
 public:
  static constexpr float RISE_HEIGHT = 2;  // world units above the chest
  static constexpr float RISE_TIME = 1;    // seconds

  // Grants the reward for a chest of `chestRarity` and lets it rise.
  void OpenFromChest(ChestRarity chestRarity);
  virtual void OnRewardAppeared(ChestRarity /*chestRarity*/) {}

  void OnDisable() override;

 private:
  void OnGameStateChanged(GameState previous, GameState current);

  platform::Subscription stateChanged;
  platform::TweenHandle rise;
};

}  // namespace quorb
