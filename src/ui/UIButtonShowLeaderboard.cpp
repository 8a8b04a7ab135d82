/*
 * Subscribes once, at Start, to the button on the same object and passes its clicks to
 * SocialServicesManager.
 */
#include "ui/UIButtonShowLeaderboard.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "services/SocialServicesManager.h"

namespace quorb {

void UIButtonShowLeaderboard::Start() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clicked = button->onClick.Subscribe([] { SocialServicesManager::ShowLeaderboard(); });
}

}  // namespace quorb
