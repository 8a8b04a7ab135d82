#pragma once
// The "colour-blind symbols" setting: when on, balls carry a symbol for their colour as well.
// Kept in the settings store (the same one as the sound and music switches) under
// "colorBlindSymbols", a bool (stored as 1 or 0), off when never set. Reading it is cheap; every
// change is saved at once and raised to the listeners, so a look can follow it while it shows.
//
//   bool on = ColorBlindSymbols::Enabled();
//   Subscription s = ColorBlindSymbols::Changed.Subscribe([this](bool on) { ShowSymbols(on); });
#include "platform/events/Event.h"

namespace quorb::platform {
class SettingsStore;
}

namespace quorb {

class ColorBlindSymbols {
 public:
  static constexpr const char* KEY = "colorBlindSymbols";

  // Raised with the new value after each change that alters it.
  static inline platform::Event<ColorBlindSymbols, bool> Changed{"Changed"};

  static bool Enabled();
  static bool Enabled(const platform::SettingsStore& store);
  // Stores, saves and announces the value (nothing happens when it is already so).
  static void SetEnabled(bool enabled);
  static void SetEnabled(platform::SettingsStore& store, bool enabled);
};

}  // namespace quorb
