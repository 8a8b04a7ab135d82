/*
 * Ties the button on the same object to the game-mode screen; the handler captures nothing, and
 * without a button nothing is subscribed.
 */
#include "ui/UIButtonShowGameModeSelectScreen.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/FirstLaunchGameModeSelect.h"

namespace quorb {

void UIButtonShowGameModeSelectScreen::Start() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clicked = button->onClick.Subscribe([] { FirstLaunchGameModeSelect::ShowGameModeSelectScreen(); });
}

}  // namespace quorb
