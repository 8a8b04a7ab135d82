#pragma once
#include "levels/GameMode.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// The menu's mode choice: each click on the button on the same object switches to the other game
// mode (each keeps its own current level) and tells analytics the mode applied; the localised
// label on the object names the mode.
class UIGameModeButton : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SwitchMode();
  // The localisation key of a mode's name.
  static const char* ModeKey(GameMode mode);

 private:
  void ShowMode();

  platform::Subscription clickSubscription;
  platform::Subscription modeSubscription;
};

}  // namespace quorb
