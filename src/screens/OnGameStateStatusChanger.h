#pragma once
#include <vector>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// Shows its target objects while the game is in one of its states and (with `disableOnOther`)
// hides them in every other state. Put it on an object that stays active: its targets are
// switched, not its own object.
class OnGameStateStatusChanger : public platform::Component {
 public:
  std::vector<platform::Handle<platform::GameObject>> targetObjects;  // empty entries are skipped
  std::vector<GameState> gameStates;
  float delay = 0;  // game seconds before the targets show
  bool disableOnOther = true;

  void OnEnable() override;
  void OnDisable() override;

  void OnGameStateChanged(GameState prevGameState, GameState newGameState);
  void ShowItem(GameState prevGameState, GameState newGameState);

 private:
  void SetTargetsActive(bool active);
  // A pending show outlives later state changes; only deactivating this object stops it.
  platform::Routine ShowAfterDelay(float seconds);

  platform::Subscription stateSubscription;
};

}  // namespace quorb
