/*
 * Ties the click of the button on its own object to loading the current level while the component
 * is enabled.
 */
#include "screens/UINextLevelButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/GameProgressManager.h"

namespace quorb {

void UINextLevelButton::OnEnable() {
  auto* button = gameObject()->GetComponent<platform::Button>();
  if (button && GameProgressManager::Instance)
    clickSubscription = button->onClick.Subscribe(this, &UINextLevelButton::LoadNextLevel);
}

void UINextLevelButton::OnDisable() { clickSubscription.Unsubscribe(); }

void UINextLevelButton::LoadNextLevel() {
  // Checked again, since the manager may have gone between enabling and the click.
  if (GameProgressManager::Instance) GameProgressManager::Instance->LoadCurrentLevel();
}

}  // namespace quorb
