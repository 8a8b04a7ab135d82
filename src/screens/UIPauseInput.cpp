/*
 * Turns the input map's Menu action into a pause toggle. The map is built once in Awake, but it is
 * enabled and listened to only between OnEnable and OnDisable.
 */
#include "screens/UIPauseInput.h"

#include "core/GameManager.h"

namespace quorb {

void UIPauseInput::Awake() { inputMap = std::make_unique<QuorbInputMap>(); }

void UIPauseInput::OnEnable() {
  menuSubscription = inputMap->Common.Menu->performed.Subscribe(this, &UIPauseInput::OnMenu);
  inputMap->Common.Enable();
}

void UIPauseInput::OnDisable() {
  inputMap->Common.Disable();
  menuSubscription.Unsubscribe();
}

void UIPauseInput::OnMenu(const platform::InputActionContext&) { TogglePause(); }

void UIPauseInput::TogglePause() {
  // Resuming takes its target from prevGameState rather than assuming InGame, since a pause can
  // also begin in LevelStarting.
  switch (GameManager::currGameState()) {
    case GameState::LevelStarting:
    case GameState::InGame:
      GameManager::SetCurrGameState(GameState::Pause);
      break;
    case GameState::Pause:
      GameManager::SetCurrGameState(GameManager::prevGameState());
      break;
    default:
      break;
  }
}

}  // namespace quorb
