/*
 * Links one toggle to the mode it stands for. The group sets its state when the screen opens, and
 * the player's presses go back to the group.
 */
#include "ui/GameModeToggle.h"

#include "ui/GameModeToggleGroup.h"

namespace quorb {

void GameModeToggle::Initialize() {
  if (_initialized) return;
  _initialized = true;
  _toggle = gameObject()->GetComponent<platform::Toggle>();
  if (platform::Toggle* t = _toggle.Get()) changed = t->onValueChanged.Subscribe(this, &GameModeToggle::OnToggleStateChanged);
  _gameModeToggleGroup = gameObject()->GetComponentInParent<GameModeToggleGroup>();
}

void GameModeToggle::SetToggleStateOnEnable(bool state) {
  // Set up on first use, so the group can call this without relying on the order in which
  // components wake.
  Initialize();
  if (platform::Toggle* t = _toggle.Get()) t->SetIsOnWithoutNotify(state);
  if (platform::GameObject* o = isOnSceneObject.Get()) o->SetActive(state);
}

void GameModeToggle::OnToggleStateChanged(bool isOn) {
  // Only switching on selects a mode; the card that goes off just hides its frame.
  if (isOn && _gameModeToggleGroup) _gameModeToggleGroup->SelectGameMode(gameMode);
  if (platform::GameObject* o = isOnSceneObject.Get()) o->SetActive(isOn);
}

}  // namespace quorb
