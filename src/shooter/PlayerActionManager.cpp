/*
 * Holds a game state subscription for as long as the component is enabled; its handler is empty.
 */
#include "shooter/PlayerActionManager.h"

#include "core/GameManager.h"

namespace quorb {

void PlayerActionManager::OnEnable() {
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &PlayerActionManager::OnGameStateChange);
}

void PlayerActionManager::OnDisable() { stateSubscription = {}; }

}  // namespace quorb
