#pragma once
// The flight of a won bonus: when a bonus ball frees its bonus on the field, an icon of the
// bonus pops up where the ball was and flies to the bonus's button; the bonus is credited to
// the level stock when it lands. A newer bonus, or any change of state but a pause, lands the
// ones in flight at once, so no won bonus is ever lost.
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

class UIInventoryItemToggle;

class UIBonusAppearController : public platform::Component {
 public:
  static constexpr float POP_IN_TIME = 0.4f;  // seconds
  static constexpr float FLIGHT_TIME = 0.8f;  // seconds

  static inline UIBonusAppearController* Instance = nullptr;

  // [SECTION] Editor-set values
  std::vector<UIInventoryItemToggle*> inventoryToggles;
  std::string iconTemplate;                  // a template with an image among its children
  platform::Camera* cam = nullptr;           // sees the play field

  // Icons between their pop-in and their arrival.
  static int currBonusesInAnimation();
  // The level's end waits while a won bonus still flies or a bubble button still holds bonuses.
  static bool NeedDelayForBonusBubbleAnimation();

  void BonusesManagerOnBonusAppearedAtPos(BonusType bonusType, platform::Vec3 pos);
  void OnGameStateChanged(GameState previous, GameState next);

  void Awake() override;
  void OnDestroy() override;

 private:
  // Completes the pop-in of the newest icon (which starts its flight) and then the flight.
  void LandAll();

  int inAnimation = 0;
  platform::RectTransform* currRect = nullptr;
  platform::TweenHandle scaleTween;
  platform::TweenHandle moveTween;
  platform::Subscription appearedSubscription;
  platform::Subscription stateSubscription;
};

}  // namespace quorb
