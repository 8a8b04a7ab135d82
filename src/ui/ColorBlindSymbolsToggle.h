#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// The settings' colour-blind symbols switch on the toggle of the same object: shows the stored
// choice when it opens and stores (and announces) every change at once.
class ColorBlindSymbolsToggle : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  platform::Subscription changed;
};

}  // namespace quorb
