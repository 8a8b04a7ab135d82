#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// Leaves the level for the menu when the button on the same object is clicked: the level is
// taken out of the scene and the play field starts afresh in the menu.
class UIQuitToMenuButton : public platform::Component {
 public:
  void Awake() override;

  void QuitToMenu();

 private:
  platform::Subscription clickSubscription;
};

}  // namespace quorb
