/*
 * Ties a click on the same object's button to the progress manager's QuitToMenu; without a button,
 * or without a manager at click time, nothing happens.
 */
#include "screens/UIQuitToMenuButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/GameProgressManager.h"

namespace quorb {

void UIQuitToMenuButton::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clickSubscription = button->onClick.Subscribe(this, &UIQuitToMenuButton::QuitToMenu);
}

void UIQuitToMenuButton::QuitToMenu() {
  if (GameProgressManager::Instance) GameProgressManager::Instance->QuitToMenu(true);
}

}  // namespace quorb
