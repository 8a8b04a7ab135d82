#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// A developer's button: takes one life (unless lives are unlimited now).
class UIButtonRemoveLife : public platform::Component {
 public:
  void Awake() override;

 private:
  platform::Subscription clicked;
};

}  // namespace quorb
