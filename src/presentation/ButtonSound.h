#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// Plays the UI click whenever a control on the same object is used: a button clicked, a toggle
// turned on, a slider moved, a dropdown choice made.
class ButtonSound : public platform::Component {
 public:
  void Awake() override;

 private:
  static void PlayClick();

  platform::Subscription buttonSubscription;
  platform::Subscription toggleSubscription;
  platform::Subscription sliderSubscription;
  platform::Subscription dropdownSubscription;
};

}  // namespace quorb
