#pragma once
// The full-screen opening of a reward chest, shown over the home screen as soon as a chest is
// opened (its rewards are already granted and saved by then; this only shows them). The chest
// waits a moment, squashes, flies open and gives its three rewards one after another: each
// picture spins out of the chest, grows and lands in its slot, whose frame lights up. A press
// anywhere (or the skip event) shows the end at once; the claim button, shown once the last
// reward lands, closes the screen and brings the home screen back.
//
// The component stands on an object that stays active, so it hears every opening; `panel` is
// the screen it shows.
#include <array>
#include <span>

#include "platform/events/Subscription.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/Reward.h"

namespace quorb {

class ChestOpeningView : public platform::Component {
 public:
  static constexpr int CHESTS = 2;  // the star chest, the level chest
  static constexpr int REWARD_SLOTS = 3;
  // Seconds: the opening's pause and each reward's flight; the closed chest's squash; the open
  // chest's squash before the next reward.
  static constexpr float DURATION1 = 1;
  static constexpr float DURATION2 = 0.5f;
  static constexpr float DURATION3 = 0.25f;
  static constexpr float SQUASHED = 0.75f;      // height of a squashed chest
  static constexpr float REWARD_SCALE = 1.25f;  // a landed reward's size
  // From the opening to the last reward's landing.
  static constexpr float TOTAL = DURATION1 + DURATION2 + REWARD_SLOTS * DURATION1 + (REWARD_SLOTS - 1) * DURATION3;

  platform::Handle<platform::GameObject> panel;            // the chest screen
  platform::Handle<platform::GameObject> homeScreenPanel;  // hidden while a chest opens
  std::array<platform::Handle<platform::RectTransform>, CHESTS> chestClosed;
  std::array<platform::Handle<platform::RectTransform>, CHESTS> chestOpened;
  // End slot of each reward; each slot's first child is the frame shown when it lands.
  std::array<platform::Handle<platform::RectTransform>, REWARD_SLOTS> parentsForRewards;
  // The reward pictures (an image with a text child for the count), one per slot.
  std::array<platform::Handle<platform::Image>, REWARD_SLOTS> rewardItems;
  platform::Handle<platform::RectTransform> rewardsStart;  // where the rewards come out
  platform::Handle<platform::Button> skipButton;           // the whole screen
  platform::Handle<platform::Button> ClaimButton;
  platform::Handle<platform::GameObject> skipHint;

  // The picture of a reward of this type (a file under assets/).
  static const char* SpriteOf(RewardType type);

  bool running() const { return _running; }
  float elapsed() const { return _elapsed; }

  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override;
  void Update() override;

  // Finishes the opening at once: every reward in its slot, the claim button up.
  void OnSkip();
  // The claim button.
  void RewardClaimed();

 private:
  void OnChestOpened(int chestId, std::span<const Reward> rewards);
  // Lays the screen out as it stands `t` seconds into the opening; sounds only when `audible`.
  void Pose(float t, bool audible);

  int _chestId = 0;
  bool _running = false;
  float _elapsed = 0;
  std::array<bool, REWARD_SLOTS> appeared{};
  std::array<bool, REWARD_SLOTS> landed{};
  platform::Subscription opened;
  platform::Subscription skipped;
  platform::Subscription skipClicked;
  platform::Subscription claimClicked;
};

}  // namespace quorb
