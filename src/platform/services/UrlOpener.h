#pragma once
// Opens an address with the desktop's handler for its scheme (xdg-open): a store page, a web
// page. Every open is announced through Opened first, so the game and its tests can see it;
// runs without a person in front of them (headless, tests) turn the launch off.
#include <string>
#include <string_view>

#include "platform/events/Event.h"

namespace quorb::platform {

class UrlOpener {
 public:
  static inline Event<UrlOpener, std::string_view> Opened{"Opened"};

  // Announces `url`, then hands it to the desktop unless launching is off. False when nothing
  // could take it (no handler, or launching off).
  static bool OpenURL(std::string_view url);
  static void SetLaunching(bool on) { launching = on; }

 private:
  static inline bool launching = true;
};

}  // namespace quorb::platform
