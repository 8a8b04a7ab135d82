#pragma once
#include "levels/GameMode.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Toggle.h"

namespace quorb {

class GameModeToggleGroup;

// One mode of the game-mode screen, on the toggle of its object; `isOnSceneObject` (a frame)
// shows while it is selected.
class GameModeToggle : public platform::Component {
 public:
  GameMode gameMode = GameMode::NewOrder;
  platform::Handle<platform::GameObject> isOnSceneObject;

  void SetToggleStateOnEnable(bool state);
  void OnToggleStateChanged(bool isOn);

 private:
  void Initialize();

  platform::Handle<platform::Toggle> _toggle;
  GameModeToggleGroup* _gameModeToggleGroup = nullptr;
  bool _initialized = false;
  platform::Subscription changed;
};

}  // namespace quorb
