#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// Starts the current level when the button on the same object is clicked: after a win that is
// already the next one.
class UINextLevelButton : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void LoadNextLevel();

 private:
  platform::Subscription clickSubscription;
};

}  // namespace quorb
