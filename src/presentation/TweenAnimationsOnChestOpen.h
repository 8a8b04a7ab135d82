#pragma once
#include "platform/events/Subscription.h"
#include "presentation/TweenAnimationsBase.h"

namespace quorb {

// Plays when the chest among its parents opens; activation only puts it back in its pose.
class TweenAnimationsOnChestOpen : public TweenAnimationsBase {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Subscription opened;
};

}  // namespace quorb
