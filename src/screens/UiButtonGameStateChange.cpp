/*
 * Works out the target state at click time, not in Awake, because the previous state changes
 * during play; a target equal to the current state ends the call there.
 */
#include "screens/UiButtonGameStateChange.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace quorb {

void UiButtonGameStateChange::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clickSubscription = button->onClick.Subscribe(this, &UiButtonGameStateChange::ChangeState);
}

void UiButtonGameStateChange::ChangeState() {
  const GameState target = justResetToPrevGameState ? GameManager::prevGameState() : gameState;
  if (target != GameManager::currGameState()) GameManager::SetCurrGameState(target);
}

}  // namespace quorb
