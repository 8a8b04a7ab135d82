#pragma once
// The colour-blind aid: a symbol on every ball of a colour (one shape per colour), shown while
// the setting "colorBlindSymbols" is on. The setting lives in the plain settings store beside
// the sound switches and is read at start; a switch that changes it calls SetEnabled, which
// saves it and tells every symbol at once (`changed`).
//
// The component sits on a symbol's sprite and shows or hides its renderer.
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Renderer;
}  // namespace platform

class ColorBlindSymbols : public platform::Component {
 public:
  static constexpr const char* SETTING_KEY = "colorBlindSymbols";

  // The saved setting (off when unset).
  static bool Enabled();
  // Saves the setting and raises `changed` when it differs from the saved one.
  static void SetEnabled(bool on);
  static platform::Event<ColorBlindSymbols, bool> changed;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(bool on);

  platform::Renderer* look = nullptr;
  platform::Subscription changeSubscription;
};

}  // namespace quorb
