/*
 * Ties a click of the button on the same object to LifesManager's RemoveLife; without a manager
 * the click does nothing.
 */
#include "ui/UIButtonRemoveLife.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/LifesManager.h"

namespace quorb {

void UIButtonRemoveLife::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clicked = button->onClick.Subscribe([] {
      if (LifesManager::Instance) LifesManager::Instance->RemoveLife();
    });
}

}  // namespace quorb
