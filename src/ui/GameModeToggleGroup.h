#pragma once
// The game-mode screen's choice: one toggle per mode, the current one on when the screen opens
// (whatever was clicked before it was last closed unconfirmed), and the confirm button that makes
// the selected mode the player's. Confirming costs nothing and keeps the free switches; on the
// first two levels it starts the mode's level at once.
#include <vector>

#include "levels/GameMode.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

namespace quorb {

class GameModeToggle;

class GameModeToggleGroup : public platform::Component {
 public:
  static constexpr int START_AT_ONCE_UP_TO_LEVEL = 2;

  platform::Handle<platform::GameObject> panel;        // the screen to close
  platform::Handle<platform::Button> buttonConfirm;
  GameMode selectedGameMode = GameMode::NewOrder;

  void Awake() override;
  void OnEnable() override;

  void UpdateData();
  void SelectGameMode(GameMode mode) { selectedGameMode = mode; }
  void TryApplyCurrentGameMode();

 private:
  std::vector<GameModeToggle*> _gameModeToggles;
  platform::Subscription confirmClicked;
};

}  // namespace quorb
