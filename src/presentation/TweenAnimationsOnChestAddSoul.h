#pragma once
#include "platform/events/Subscription.h"
#include "presentation/TweenAnimationsBase.h"

namespace quorb {

// Plays on activation and whenever the chest among its parents counts a soul.
class TweenAnimationsOnChestAddSoul : public TweenAnimationsBase {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Subscription soulAdded;
};

}  // namespace quorb
