#pragma once
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// Sets the game state when the button on the same object is clicked: pause (Pause), resume
// (back to the state before) and return-to-menu buttons.
class UiButtonGameStateChange : public platform::Component {
 public:
  GameState gameState = GameState::Menu;
  bool justResetToPrevGameState = false;

  void Awake() override;

  // Pressing for the state the game is already in raises no state change.
  void ChangeState();

 private:
  platform::Subscription clickSubscription;
};

}  // namespace quorb
