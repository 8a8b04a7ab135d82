#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// The menu's mode button: opens the game-mode screen.
class UIButtonShowGameModeSelectScreen : public platform::Component {
 public:
  void Start() override;

 private:
  platform::Subscription clicked;
};

}  // namespace quorb
