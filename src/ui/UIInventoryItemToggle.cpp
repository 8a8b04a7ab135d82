/*
 * Keeps a bonus button in step with the stock it draws on and turns presses into loaded or used
 * bonuses. Stock updates come through OnInventoryUpdated into UpdateCount, which sets the count,
 * the interactable state, the bubble and the wobble. A toggle change runs OnItemSelected and
 * ActivateBonus, and the shared `loaded` flag tells them whether the gun holds this button's
 * bonus. Switching the toggle off from code raises the same handlers, so `loaded` must be right
 * before each SetIsOn(false). On a won level AnimateBubble moves the button and PayOutBubble turns
 * its count into score.
 */
#include "ui/UIInventoryItemToggle.h"

#include <cmath>
#include <string>

#include "bonuses/BonusesManager.h"
#include "core/GameManager.h"
#include "core/ports/LevelInPlay.h"
#include "platform/audio/AudioHub.h"
#include "platform/events/Port.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/SkipProvider.h"
#include "scoring/ScoreManager.h"
#include "shooter/ActionShoot.h"

namespace quorb {

using platform::Vec2;
using platform::Vec3;

namespace {

// The point of the play plane (z = 0) under a screen point, through the main camera; the
// floating score of a bubble stands there, over the bubble that paid it.
bool PlayPlanePoint(Vec2 screen, Vec3& out) {
  // Solves origin.z + t * direction.z = 0 for t: from z = -10 with direction.z = 0.5, t is 20. A
  // ray almost parallel to the plane, or one that meets it behind its origin, gives false and
  // leaves `out` untouched.
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return false;
  const platform::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  if (std::fabs(ray.direction.z) < 1e-6f) return false;
  const float t = -ray.origin.z / ray.direction.z;
  if (t < 0) return false;
  out = ray.GetPoint(t);
  return true;
}

}  // namespace

bool UIInventoryItemToggle::FollowsLevelInventory() const {
  return bonusType == BonusType::Bomb || bonusType == BonusType::ColorBomb || bonusType == BonusType::TimePause;
}

// [SECTION] Call-backs

void UIInventoryItemToggle::Awake() {
  _toggle = gameObject()->GetComponent<platform::Toggle>();
  rect = gameObject()->GetComponent<platform::RectTransform>();
  if (_toggle) {
    // Both handlers hear each change. On a switch-off OnItemSelected gives back a loaded bonus,
    // while ActivateBonus only resets the time scale.
    selectedSubscription = _toggle->onValueChanged.Subscribe([this](bool on) { OnItemSelected(on); });
    activateSubscription = _toggle->onValueChanged.Subscribe([this](bool on) { ActivateBonus(on); });
  }
  if (image) baseScale = image->transform()->localScale();
  // The resting place, kept because the fly-off moves this same rect; OnEnable puts it back.
  if (rect) _basePos = rect->anchoredPosition();
  if (showBubble)
    stateSubscription = GameManager::gameStateChanged.Subscribe(
        [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
}

void UIInventoryItemToggle::OnEnable() {
  skipSubscription = SkipProvider::OnSkip.Subscribe([this] { OnSkip(); });
  if (bubblePopVFX) bubblePopVFX->SetActive(false);
  shotSubscription = ActionShoot::onShooted.Subscribe([this] { OnShooted(); });
  // A rest cut short by deactivation is dropped here, before the stock is read, because
  // UpdateCount holds the button down while the routine runs. Interactability is set here too,
  // since OnInventoryUpdated does nothing outside the InGame and LevelComplete states.
  if (cooldownRoutine.IsRunning()) {
    StopRoutine(cooldownRoutine);
    cooldownRoutine = {};
    SetInteractable(currCount > 0);
  }
  if (cooldownPanel) cooldownPanel->SetActive(false);
  if (FollowsLevelInventory()) {
    inventorySubscription =
        BonusesManager::onLevelInventoryUpdated.Subscribe([this](const BonusMap<int>& i) { OnInventoryUpdated(i); });
    // The subscription reports only later changes, so the present stock is applied by hand.
    OnInventoryUpdated(BonusesManager::levelInventory());
  } else {
    inventorySubscription = BonusesManager::onPermanentInventoryUpdated.Subscribe(
        [this](const BonusMap<int>& i) { OnInventoryUpdated(i); });
    OnInventoryUpdated(BonusesManager::permanentInventory());
  }
  if (rect) rect->SetAnchoredPosition(_basePos);
  if (onNonInteractableObject && _toggle) onNonInteractableObject->SetActive(!_toggle->interactable());
}

void UIInventoryItemToggle::OnDisable() {
  skipSubscription = {};
  // A loaded bonus is let go as after a shot: it is not handed back to the gun.
  OnShooted();
  shotSubscription = {};
  needShakeBubble = false;
  inventorySubscription = {};
}

void UIInventoryItemToggle::Update() {
  if (!showBubble || GameManager::currGameState() != GameState::InGame) return;
  platform::Transform* content = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  if (!content) return;
  // One shake lasts SHAKE_DURATION; its completion resets the handle, and a later frame starts the
  // next while the flag still holds. When the flag drops, the running shake is finished at once.
  if (needShakeBubble && !bubbleTweener.IsActive()) {
    bubbleTweener = platform::Tween::ShakePosition(content, SHAKE_DURATION, {SHAKE_STRENGTH, SHAKE_STRENGTH, 0}, 1,
                                                   90, false)
                        .OnComplete([this] { bubbleTweener.Reset(); });
  } else if (!needShakeBubble && bubbleTweener.IsActive()) {
    bubbleTweener.Complete(true);
    bubbleTweener.Reset();
  }
}

// [SECTION] Count

void UIInventoryItemToggle::OnInventoryUpdated(const BonusMap<int>& inventory) {
  const GameState state = GameManager::currGameState();
  // In other states the button keeps its last count.
  if (bonusType == BonusType::None || (state != GameState::InGame && state != GameState::LevelComplete)) return;
  UpdateCount(inventory.Get(bonusType, 0));
}

void UIInventoryItemToggle::SetInteractable(bool value) {
  if (_toggle) _toggle->SetInteractable(value);
  if (onNonInteractableObject) onNonInteractableObject->SetActive(!value);
}

void UIInventoryItemToggle::UpdateCount(int newCount) {
  const int old = currCount;
  currCount = newCount;
  // A button at rest after use stays at rest, whatever arrives meanwhile.
  SetInteractable(newCount > 0 && !cooldownRoutine.IsRunning());
  if (showBubble) {
    if (bubble) bubble->gameObject()->SetActive(currCount > 0);
    needShakeBubble = currCount > 0;
  }
  // Reads the interactable state set above: a rise from 2 to 3 punches the picture, but not while
  // the button is cooling down.
  if (old < newCount && _toggle && _toggle->interactable() && image) {
    image->transform()->SetLocalScale(baseScale);
    tweener.Complete(true);
    tweener = platform::Tween::PunchScale(image->transform(), Vec3::One() * PUNCH_SCALE, PUNCH_DURATION, 10, 1)
                  .OnComplete([this] { tweener.Reset(); });
  }
  if (countText) {
    countText->fontSize = currCount > 0 ? COUNT_FONT_SIZE : EMPTY_FONT_SIZE;
    countText->text = currCount > 0 ? std::to_string(currCount) : std::string();
  }
}

// [SECTION] Using the bonus

void UIInventoryItemToggle::OnItemSelected(bool selected) {
  // Only a switch-off with the bonus still loaded hands it back. After a shot OnShooted has
  // already cleared `loaded`, so a spent bonus is not returned.
  if (selected || !loaded) return;
  if (showBubble) needShakeBubble = currCount > 0;
  BonusesManager::ReturnBonusToInventory();
  loaded = false;
}

void UIInventoryItemToggle::ActivateBonus(bool isOn) {
  // Runs for both directions of the toggle, so a press or a release sets normal speed.
  platform::Time::SetTimeScale(1);
  // With `loaded` set the gun already holds this bonus, and a repeated "on" must not take another
  // from the stock.
  if (!isOn || loaded) return;
  BonusesManager::ActivateBonusFromInventory(bonusType);
  if (loadable) {
    // A bonus the gun could not take (no gun, no ball for it) leaves the button up.
    loaded = BonusesManager::loadedBonusType() == bonusType;
    if (loaded) {
      needShakeBubble = false;
      return;
    }
  }
  // Reached by a bonus used at once or one the gun did not take. `loaded` is false here, so the
  // handlers this raises neither return a bonus nor activate one.
  if (_toggle) _toggle->SetIsOn(false);
  if (!loadable && useCooldown) cooldownRoutine = StartRoutine(Cooldown());
}

void UIInventoryItemToggle::OnShooted() {
  // Cleared before the toggle goes off; otherwise OnItemSelected would take the switch-off for a
  // cancel and return the bonus.
  if (loaded) {
    loaded = false;
    if (showBubble) needShakeBubble = currCount > 0;
  }
  if (_toggle && _toggle->isOn()) _toggle->SetIsOn(false);
}

platform::Routine UIInventoryItemToggle::Cooldown() {
  if (currCount > 0) SetInteractable(false);
  float remaining = cooldownTime;
  if (cooldownPanel) cooldownPanel->SetActive(true);
  for (;;) {
    // Tested before the first wait, so a zero cooldown or an empty stock ends the rest at once.
    // Running out of bonuses midway ends it too, and the button then stays non-interactable.
    if (remaining <= 0 || currCount <= 0) {
      if (cooldownPanel) cooldownPanel->SetActive(false);
      // From here UpdateCount may enable the button again.
      cooldownRoutine = {};
      if (currCount > 0) SetInteractable(true);
      co_return;
    }
    // The share of the rest still to come: 1 s left of 4 s fills 0.25.
    const float fill = cooldownTime > 0 ? remaining / cooldownTime : 0;
    if (cooldownImage) cooldownImage->fillAmount = fill;
    if (cooldownImage2) cooldownImage2->fillAmount = fill;
    remaining -= platform::Time::deltaTime();
    co_await platform::EndOfFrame{};
  }
}

// [SECTION] Bubble

void UIInventoryItemToggle::OnGameStateChanged(GameState, GameState next) {
  if (next == GameState::LevelComplete && currCount > 0) AnimateBubble();
}

void UIInventoryItemToggle::AnimateBubble() {
  if (!rect) return;
  _animating = true;
  const Vec2 from = rect->anchoredPosition();
  // The integer ranges exclude their end, so the drift is -100 to 99 and the rise 500 to 1199.
  // From (0, 50), a drift of -40 and a rise of 800 lead to (-40, 850).
  const float a = static_cast<float>(platform::Random::Range(FLY_OFF_DRIFT_MIN, FLY_OFF_DRIFT_END));
  const float b = static_cast<float>(platform::Random::Range(FLY_OFF_RISE_MIN, FLY_OFF_RISE_END));
  const float duration = platform::Random::Range(FLY_OFF_TIME_MIN, FLY_OFF_TIME_MAX);
  platform::RectTransform* target = rect;
  animationTweener = platform::Tween::To([target] { return target->anchoredPosition(); },
                                         [target](Vec2 p) { target->SetAnchoredPosition(p); }, from + Vec2{a, b},
                                         duration)
                         .SetEase(platform::Ease::InOutSine)
                         .SetLink(gameObject())
                         .OnComplete([this] { PayOutBubble(); });
}

void UIInventoryItemToggle::PayOutBubble() {
  // Taken before UpdateCount(0) below wipes the count: 3 bonuses pay 1500.
  const int score = currCount * BUBBLE_SCORE_PER_BONUS;
  if (ScoreManager* scores = ScoreManager::Instance) {
    scores->AddScores(score);
    const platform::UiRect r = rect->WindowRect();
    // The centre of the button with y flipped to count from the bottom: on a screen 1080 high, a
    // rect at y 100 and 80 high gives 1080 - 140 = 940.
    const Vec2 screen{r.x + r.width / 2, static_cast<float>(platform::Screen::height()) - (r.y + r.height / 2)};
    Vec3 point;
    if (PlayPlanePoint(screen, point)) scores->SpawnScore({point.x, point.y + 1, 0}, score, 1, false);
  }
  // Empties the button, hiding the bubble and ending its wobble; the stock in BonusesManager is
  // not touched here.
  UpdateCount(0);
  if (bubblePopVFX) bubblePopVFX->SetActive(true);
  _animating = false;
  animationTweener.Reset();
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->PlaySound(BUBBLE_POP_SOUND, 1);
}

void UIInventoryItemToggle::OnSkip() {
  // Level 3 ignores the skip, level 4 obeys it. Without a fly-off under way there is nothing to
  // cut short.
  if (platform::Port<LevelInPlay>::Get().CurrentLevelNumber() < SKIP_FROM_LEVEL) return;
  if (!gameObject()->activeInHierarchy() || !_animating) return;
  animationTweener.Complete(true);
  animationTweener.Reset();
}

}  // namespace quorb
