#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// Raises the skip event when the button on the same object is clicked.
class UISkipButton : public platform::Component {
 public:
  void Awake() override;

  void Skip();

 private:
  platform::Subscription clickSubscription;
};

}  // namespace quorb
