/*
 * Switches its target objects by game state. Enabling subscribes and then applies the current
 * state, so start-up and later changes both go through ShowItem, which shows the targets,
 * schedules showing them or hides them.
 */
#include "screens/OnGameStateStatusChanger.h"

#include <algorithm>

#include "core/GameManager.h"

namespace quorb {

void OnGameStateStatusChanger::OnEnable() {
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &OnGameStateStatusChanger::OnGameStateChanged);
  // A screen that becomes active reflects the state the game is already in.
  ShowItem(GameState::Menu, GameManager::currGameState());
}

void OnGameStateStatusChanger::OnDisable() { stateSubscription.Unsubscribe(); }

void OnGameStateStatusChanger::OnGameStateChanged(GameState prevGameState, GameState newGameState) {
  ShowItem(prevGameState, newGameState);
}

void OnGameStateStatusChanger::ShowItem(GameState, GameState newGameState) {
  if (std::find(gameStates.begin(), gameStates.end(), newGameState) != gameStates.end()) {
    // Only showing is delayed. Until the wait ends the targets stay as they are, and each matching
    // change starts a wait of its own.
    if (delay > 0) {
      StartRoutine(ShowAfterDelay(delay));
      return;
    }
    SetTargetsActive(true);
  } else if (disableOnOther) {
    SetTargetsActive(false);
  }
}

void OnGameStateStatusChanger::SetTargetsActive(bool active) {
  for (const platform::Handle<platform::GameObject>& target : targetObjects)
    if (platform::GameObject* o = target.Get()) o->SetActive(active);
}

// Handles are resolved after the wait, so a target destroyed in the meantime is skipped.
platform::Routine OnGameStateStatusChanger::ShowAfterDelay(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  SetTargetsActive(true);
}

}  // namespace quorb
