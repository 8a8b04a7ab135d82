#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// The settings' battery saver on the toggle of the same object: on caps the game at 30 frames
// per second with vertical sync, off runs it at 60 without; the choice is kept for later runs.
class FpsCapToggle : public platform::Component {
 public:
  void Awake() override;

  void OnValueChanged(bool isOn);

 private:
  platform::Subscription changeSubscription;
};

}  // namespace quorb
