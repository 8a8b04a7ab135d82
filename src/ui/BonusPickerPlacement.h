#pragma once
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// The bonus picker stands over the HUD's bonus bar after a level, and above the reward chests'
// cards in the menu: its distance from the bottom of the screen follows the game's state.
class BonusPickerPlacement : public platform::Component {
 public:
  float menuBottom = 0;   // canvas units above the bottom edge, in the menu
  float otherBottom = 0;  // elsewhere

  void Awake() override;
  void OnEnable() override;
  void Place(GameState state);

 private:
  platform::Subscription stateChanged;
};

}  // namespace quorb
