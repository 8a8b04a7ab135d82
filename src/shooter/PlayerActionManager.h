#pragma once
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

class ActionShoot;

// A hook for switching gameplay actions by game state; it listens but changes nothing yet.
class PlayerActionManager : public platform::Component {
 public:
  ActionShoot* actionShoot = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnGameStateChange(GameState, GameState) {}
  void SetGameplayActionsState(bool) {}

 private:
  platform::Subscription stateSubscription;
};

}  // namespace quorb
