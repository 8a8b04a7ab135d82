#pragma once
// The colour-blind aid on one ball: the symbol of its colour (one shape per colour), shown while
// the setting ColorBlindSymbols is on. The component sits on the symbol's sprite and shows or
// hides its renderer, following every change of the setting at once.
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Renderer;
}  // namespace platform

class ColorBlindSymbol : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(bool on);

  platform::Renderer* look = nullptr;
  platform::Subscription changeSubscription;
};

}  // namespace quorb
