#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/AnimatedCounter.h"

namespace quorb {

// The stored-lives counter: hearts fly in as stored lives are won (one per life, at most 50); a
// badge shows while lives wait to be taken, another while none do.
class LifesBageUiHolder : public AnimatedCounter {
 public:
  platform::Handle<platform::GameObject> notificationObj;  // shown while stored lives > 0
  platform::Handle<platform::GameObject> emptyLifesObj;    // shown while there are none

 protected:
  int CurrentValue() const override;
  void Subscribe() override;
  int IconsFor(int amount) const override;
  void OnValueShown(int previous, int value) override;
};

}  // namespace quorb
