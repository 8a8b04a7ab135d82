/*
 * Plays a chest's opening as a function of time: OnChestOpened fills the reward pictures and
 * starts the clock, Update advances it, and Pose lays out the chests, rewards and buttons for that
 * moment. Because Pose works from the time alone, apart from the sound flags, OnSkip reaches the
 * end state by posing at TOTAL. RewardClaimed finishes the opening, swaps the screens back and
 * passes the claim on to ChestController.
 */
#include "ui/ChestOpeningView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioHub.h"
#include "platform/math/Vec3.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "rewards/ChestController.h"
#include "screens/SkipProvider.h"

namespace quorb {

namespace {

using platform::Ease;
using platform::Vec2;

constexpr const char* kOpenedSound = "vfx_chest_opened";
constexpr const char* kRewardAppearsSound = "vfx_bonus_appeared";
constexpr const char* kRewardLandsSound = "vfx_star_appear";
constexpr float kTwoPi = 6.28318531f;

// The closed chest's squash ends here; the first reward comes out.
constexpr float kOpen = ChestOpeningView::DURATION1 + ChestOpeningView::DURATION2;
// Each next reward comes out after the one before has flown and the chest has squashed again.
constexpr float kRewardStep = ChestOpeningView::DURATION1 + ChestOpeningView::DURATION3;

// A sound asked for before the hub is ready is dropped, not kept for later.
void Play(const char* sound) {
  platform::AudioHub* hub = platform::AudioHub::Instance();
  if (hub && hub->SoundsReady()) hub->PlaySound(sound);
}

// The clamp lets callers pass times outside a phase: before it begins the result stays at the
// start value, after it at the end value.
float Eased(float from, float to, float t, Ease ease) {
  return platform::Tween::EasedValue(from, to, std::clamp(t, 0.0f, 1.0f), ease);
}

// Pose calls this for the same objects every frame, so only real changes are passed on.
void SetActive(platform::GameObject* o, bool active) {
  if (o && o->activeSelf() != active) o->SetActive(active);
}

void SetHeight(platform::RectTransform* rt, float height) {
  if (rt) rt->transform()->SetLocalScale({1, height, 1});
}

// The open chest's height: stretched back (elastic) as each reward comes out, squashed again
// (sine) before the next one.
float OpenedHeight(float t) {
  // Rewards start at 1.5, 2.75 and 4 s. For the first, the chest stretches until 2.5 s and is
  // squashed again by 2.75 s, just as the second starts.
  const float s = ChestOpeningView::SQUASHED;
  for (int i = 0; i < ChestOpeningView::REWARD_SLOTS; ++i) {
    const float start = kOpen + static_cast<float>(i) * kRewardStep;
    const float stretched = start + ChestOpeningView::DURATION1;
    if (t < stretched) return Eased(s, 1, (t - start) / ChestOpeningView::DURATION1, Ease::OutElastic);
    // The last slot has no reward after it, so it skips the squash and the chest stays at full
    // height.
    if (i + 1 < ChestOpeningView::REWARD_SLOTS && t < start + kRewardStep)
      return Eased(1, s, (t - stretched) / ChestOpeningView::DURATION3, Ease::OutSine);
  }
  return 1;
}

}  // namespace

const char* ChestOpeningView::SpriteOf(RewardType type) {
  switch (type) {
    case RewardType::Gold: return "sprites/reward_gold.png";
    case RewardType::Lifes: return "sprites/reward_lives.png";
    case RewardType::Bomb: return "sprites/bonus_bomb.png";
    case RewardType::ColorBomb: return "sprites/bonus_color_bomb_blue.png";
    case RewardType::TimePause: return "sprites/bonus_time_pause.png";
    case RewardType::Rewind: return "sprites/bonus_rewind.png";
    case RewardType::Laser: return "sprites/bonus_laser.png";
    case RewardType::Repaint: return "sprites/bonus_repaint.png";
  }
  return "";
}

void ChestOpeningView::Awake() {
  opened = ChestController::OnChestOpened.Subscribe(
      [this](int chestId, std::span<const Reward> rewards) { OnChestOpened(chestId, rewards); });
  skipped = SkipProvider::OnSkip.Subscribe([this] { OnSkip(); });
  if (platform::Button* b = skipButton.Get()) skipClicked = b->onClick.Subscribe([] { SkipProvider::CallSkip(); });
  if (platform::Button* b = ClaimButton.Get()) claimClicked = b->onClick.Subscribe([this] { RewardClaimed(); });
}

// Both event sources are static and can outlive this component, and their callbacks capture it, so
// they are dropped here.
void ChestOpeningView::OnDestroy() {
  opened.Unsubscribe();
  skipped.Unsubscribe();
}

// The screen going away mid-opening (a change of state) shows nothing more.
void ChestOpeningView::OnDisable() {
  if (_running) OnSkip();
}

void ChestOpeningView::OnChestOpened(int chestId, std::span<const Reward> rewards) {
  // An id outside the range would match neither chest in Pose and leave both hidden.
  _chestId = std::clamp(chestId, 0, CHESTS - 1);
  for (int i = 0; i < REWARD_SLOTS; ++i) {
    platform::Image* item = rewardItems[static_cast<std::size_t>(i)].Get();
    if (!item) continue;
    // Fewer rewards than slots leave the rest without a picture, and rewards past the third are
    // not shown.
    const bool has = static_cast<std::size_t>(i) < rewards.size();
    item->sprite = has ? SpriteOf(rewards[static_cast<std::size_t>(i)].type) : "";
    if (auto* count = item->gameObject()->GetComponentInChildren<platform::Text>(true))
      count->text = has ? std::to_string(rewards[static_cast<std::size_t>(i)].count) : "";
  }
  // Cleared for each opening, or the sounds of a second chest would stay silent.
  appeared.fill(false);
  landed.fill(false);
  _elapsed = 0;
  _running = true;
  SetActive(homeScreenPanel.Get(), false);
  SetActive(panel.Get(), true);
  Play(kOpenedSound);
  // Lays out the first moment at once, so the panel does not show the end of an earlier opening
  // until the next Update.
  Pose(0, true);
}

void ChestOpeningView::Update() {
  if (!_running) return;
  // If something else hides the panel, the opening is finished silently instead of playing on
  // unseen.
  if (platform::GameObject* p = panel.Get(); !p || !p->activeInHierarchy()) {
    OnSkip();
    return;
  }
  _elapsed += platform::Time::deltaTime();
  Pose(_elapsed, true);
  if (_elapsed >= TOTAL) _running = false;
}

// Does nothing when no opening runs, so the skip event, a disable and the claim can all call it
// without checking first.
void ChestOpeningView::OnSkip() {
  if (!_running) return;
  _elapsed = TOTAL;
  Pose(TOTAL, false);
  _running = false;
}

void ChestOpeningView::RewardClaimed() {
  // Finishing comes before hiding the panel, so a claim in mid-opening also leaves every reward in
  // its end pose.
  OnSkip();
  SetActive(panel.Get(), false);
  SetActive(homeScreenPanel.Get(), true);
  if (ChestController* chests = ChestController::Instance) chests->RewardClaimed();
}

void ChestOpeningView::Pose(float t, bool audible) {
  for (int i = 0; i < CHESTS; ++i) {
    platform::RectTransform* closed = chestClosed[static_cast<std::size_t>(i)].Get();
    platform::RectTransform* open = chestOpened[static_cast<std::size_t>(i)].Get();
    const bool mine = i == _chestId;
    SetActive(closed ? closed->gameObject() : nullptr, mine && t < kOpen);
    SetActive(open ? open->gameObject() : nullptr, mine && t >= kOpen);
    // The closed chest keeps its full height for the first second, then squashes until 1.5 s.
    SetHeight(closed, Eased(1, SQUASHED, (t - DURATION1) / DURATION2, Ease::OutQuad));
    // Both chests stand at the squashed height at the moment they are swapped, so the change from
    // closed to open shows no jump.
    SetHeight(open, t >= kOpen ? OpenedHeight(t) : SQUASHED);
  }
  const platform::RectTransform* start = rewardsStart.Get();
  const Vec2 from = start ? start->anchoredPosition() : Vec2{};
  for (int i = 0; i < REWARD_SLOTS; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    platform::Image* item = rewardItems[k].Get();
    platform::RectTransform* slot = parentsForRewards[k].Get();
    if (!item || !slot) continue;
    platform::GameObject* frame = slot->transform()->childCount() > 0 ? slot->transform()->GetChild(0)->gameObject() : nullptr;
    // Seconds since this slot's reward came out, negative before that: at t = 3 the second reward
    // has 0.25 s behind it and the third is at -1.
    const float since = t - (kOpen + static_cast<float>(i) * kRewardStep);
    // An item with no sprite stays hidden together with its frame, but its turn still takes up its
    // time.
    const bool out = since >= 0 && !item->sprite.empty();
    SetActive(item->gameObject(), out);
    if (!out) {
      SetActive(frame, false);
      continue;
    }
    if (!appeared[k] && audible) Play(kRewardAppearsSound);
    // Set even when silent, so the flag records that the reward is out, not that a sound was
    // heard.
    appeared[k] = true;
    const float p = std::min(1.0f, since / DURATION1);
    auto* rt = item->gameObject()->GetComponent<platform::RectTransform>();
    const Vec2 to = slot->anchoredPosition();
    // One eased fraction drives both axes, so the path is a straight line; the quartic ease has
    // covered only a sixteenth of it at half time.
    const float move = Eased(0, 1, p, Ease::InQuart);
    rt->SetAnchoredPosition({from.x + (to.x - from.x) * move, from.y + (to.y - from.y) * move});
    // One full turn about the upright axis, seen from the front: the width follows the cosine.
    const float size = Eased(0, REWARD_SCALE, p, Ease::OutBack);
    // At a quarter and three quarters of the turn the cosine is 0 and the picture is edge-on;
    // between them it is negative, and the absolute value keeps the picture and its count from
    // being mirrored.
    const float turn = std::fabs(std::cos(kTwoPi * Eased(0, 1, p, Ease::OutSine)));
    item->transform()->SetLocalScale({size * turn, size, 1});
    // OnSkip relies on p being exactly 1 for the last slot at TOTAL. The present durations are
    // exact in binary, so 5 - 4 gives 1; a value such as 0.1 could round to just below and leave
    // the frame dark.
    const bool down = p >= 1;
    SetActive(frame, down);
    if (down && !landed[k] && audible) Play(kRewardLandsSound);
    landed[k] = landed[k] || down;
  }
  // The claim button and the skip hint swap at the same instant, so exactly one of them is called
  // for at any time.
  SetActive(ClaimButton.Get() ? ClaimButton.Get()->gameObject() : nullptr, t >= TOTAL);
  SetActive(skipHint.Get(), t < TOTAL);
}

}  // namespace quorb
