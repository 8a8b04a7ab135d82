#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

class OnShootBallDestroyer;

// On the trigger volume of an interceptor turret: a shot entering it is handed to the turret.
class OnShootBallTrigger : public platform::Component {
 public:
  platform::Handle<OnShootBallDestroyer> destroyer;

  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace quorb
