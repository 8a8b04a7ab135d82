#pragma once
// Gives its scene object back to the object pool once the particle system on it has stopped
// (emitting is over and its last particle has died).
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

class ParticleSystemPooler : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Subscription stopped;
};

}  // namespace quorb
