#pragma once
#include "platform/events/Subscription.h"
#include "presentation/TweenAnimationsBase.h"

namespace quorb {

// A punch on every shot of the gun (its recoil); activation only puts it back in its pose.
class TweenAnimations : public TweenAnimationsBase {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Subscription shot;
};

}  // namespace quorb
