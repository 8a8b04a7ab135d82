#pragma once
// One bonus button of the HUD: a toggle showing how many of its bonus the player holds (the
// level stock for Bomb, ColorBomb and TimePause, the permanent stock for Rewind, Laser and
// Repaint). Pressed, it loads its bonus into the gun (the toggle stays on until the shot, and a
// second press takes the bonus back out) or uses it at once (the toggle springs back and, with
// a cooldown, rests for a while). A button with a bubble wobbles while it holds bonuses, and when
// the level is won it flies off and pays them out as score.
#include "bonuses/BonusMap.h"
#include "core/BonusType.h"
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace platform

class UIInventoryItemToggle : public platform::Component {
 public:
  static constexpr int BUBBLE_SCORE_PER_BONUS = 500;
  static constexpr float COUNT_FONT_SIZE = 34;
  static constexpr float EMPTY_FONT_SIZE = 70;
  static constexpr float PUNCH_SCALE = 0.3f;
  static constexpr float PUNCH_DURATION = 0.75f;  // seconds
  static constexpr float SHAKE_DURATION = 5;      // seconds
  static constexpr float SHAKE_STRENGTH = 10;     // canvas units
  // The fly-off of a bubble when the level is won: a random rise and drift, and duration.
  static constexpr int FLY_OFF_DRIFT_MIN = -100, FLY_OFF_DRIFT_END = 100;  // canvas units, end exclusive
  static constexpr int FLY_OFF_RISE_MIN = 500, FLY_OFF_RISE_END = 1200;
  static constexpr float FLY_OFF_TIME_MIN = 1, FLY_OFF_TIME_MAX = 2.5f;  // seconds
  static constexpr int SKIP_FROM_LEVEL = 4;  // before it, the skip button leaves the fly-off be
  static constexpr const char* BUBBLE_POP_SOUND = "vfx_bubble_pop";

  // [SECTION] Editor-set values
  BonusType bonusType = BonusType::None;
  bool useCooldown = false;
  float cooldownTime = 0;  // seconds
  platform::GameObject* cooldownPanel = nullptr;
  platform::GameObject* onNonInteractableObject = nullptr;  // optional
  platform::Image* cooldownImage = nullptr;
  platform::Image* cooldownImage2 = nullptr;
  platform::Text* countText = nullptr;
  bool loadable = true;
  platform::RectTransform* bubble = nullptr;
  platform::GameObject* bubblePopVFX = nullptr;
  bool showBubble = false;
  platform::Image* image = nullptr;  // the button's picture: punched on a rise, flown to by won bonuses

  // [SECTION] State
  bool loaded = false;
  bool needShakeBubble = false;
  int currCount = 0;
  bool animating() const { return _animating; }
  platform::Toggle* toggle() const { return _toggle; }
  bool IsCoolingDown() const { return cooldownRoutine.IsRunning(); }

  // [SECTION] Operations
  void OnInventoryUpdated(const BonusMap<int>& inventory);
  void UpdateCount(int newCount);
  void OnItemSelected(bool selected);
  void ActivateBonus(bool isOn);
  void OnShooted();
  void OnSkip();

  // [SECTION] Call-backs
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Bomb, ColorBomb and TimePause follow the level stock; the others the permanent one.
  bool FollowsLevelInventory() const;
  void OnGameStateChanged(GameState previous, GameState next);
  void SetInteractable(bool value);
  void AnimateBubble();
  void PayOutBubble();
  platform::Routine Cooldown();

  platform::Toggle* _toggle = nullptr;
  platform::RectTransform* rect = nullptr;
  bool _animating = false;
  platform::Vec2 _basePos;
  platform::Vec3 baseScale = platform::Vec3::One();
  platform::TweenHandle tweener;
  platform::TweenHandle bubbleTweener;
  platform::TweenHandle animationTweener;
  platform::RoutineHandle cooldownRoutine;
  platform::Subscription selectedSubscription;
  platform::Subscription activateSubscription;
  platform::Subscription stateSubscription;
  platform::Subscription skipSubscription;
  platform::Subscription shotSubscription;
  platform::Subscription inventorySubscription;
};

}  // namespace quorb
