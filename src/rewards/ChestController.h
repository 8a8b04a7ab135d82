#pragma once
// Opens the home screen's reward chests: draws a chest's three rewards (gold, an ordinary bonus,
// and five stored lives or a special bonus), grants them at once and saves, then hands them to
// whoever shows the opening. What the player is given never waits for an animation.
#include <span>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "rewards/Reward.h"

namespace quorb {

class ChestController : public platform::Component {
 public:
  static constexpr int STAR_CHEST = 0;
  static constexpr int QUORB_CHEST = 1;
  static constexpr int STORED_LIVES = 5;  // the lives of a Lifes reward
  static constexpr const char* STAR_CHEST_SOURCE = "star_chest";
  static constexpr const char* QUORB_CHEST_SOURCE = "quorb_chest";

  // The live controller; nullptr while there is none.
  static inline ChestController* Instance = nullptr;

  // Raised once a chest's rewards are granted: which chest, and its rewards in the order they
  // are shown.
  static inline platform::Event<ChestController, int, std::span<const Reward>> OnChestOpened{"OnChestOpened"};
  static inline platform::Event<ChestController> OnRewardClaimed{"OnRewardClaimed"};

  void OpenStarsChest() { Open(STAR_CHEST); }
  void OpenQuorbChest() { Open(QUORB_CHEST); }
  // The claim button: the chest screen is done with.
  void RewardClaimed() { OnRewardClaimed.Raise(); }

  // The rewards of the last opening, in the order they are shown.
  const std::vector<Reward>& rewards() const { return _rewards; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Open(int chestId);

  std::vector<Reward> _rewards;
};

}  // namespace quorb
