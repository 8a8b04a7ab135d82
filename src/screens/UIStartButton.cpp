/*
 * Decides at each click where to go, from the life count at that moment. Awake looks the button
 * up, while the subscription follows enabling and disabling.
 */
#include "screens/UIStartButton.h"

#include "progress/GameProgressManager.h"
#include "progress/LifesManager.h"

namespace quorb {

void UIStartButton::Awake() { button = gameObject()->GetComponent<platform::Button>(); }

void UIStartButton::OnEnable() {
  if (platform::Button* b = button.Get()) clickSubscription = b->onClick.Subscribe(this, &UIStartButton::StartLevel);
}

void UIStartButton::OnDisable() { clickSubscription.Unsubscribe(); }

void UIStartButton::StartLevel() {
  GameProgressManager* progress = GameProgressManager::Instance;
  if (!progress) return;
  // A missing lives manager counts as 0 lives, so it takes the same path as an empty stock.
  const int lifes = LifesManager::Instance ? LifesManager::Instance->LifesCount() : 0;
  if (lifes >= 1) {
    progress->LoadCurrentLevel();
  } else if (platform::GameObject* screen = outOfLifesScreen.Get()) {
    screen->SetActive(true);
  } else {
    progress->QuitToMenu(false);
  }
}

}  // namespace quorb
