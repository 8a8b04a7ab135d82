#pragma once
#include "levels/GameMode.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// The menu's mode button names the chosen mode on its localised label (its click opens the
// game-mode screen). SwitchMode steps to the other mode (each keeps its own current level) and
// tells analytics the mode applied.
class UIGameModeButton : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void SwitchMode();
  // The localisation key of a mode's name.
  static const char* ModeKey(GameMode mode);

 private:
  void ShowMode();

  platform::Subscription modeSubscription;
};

}  // namespace quorb
