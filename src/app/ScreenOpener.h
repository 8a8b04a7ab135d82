#pragma once
// Opens one screen of the game for a look at it (the --screen flag, for screenshots and tests of
// the layout): the menu (without a new player's first choice of mode) and its panels at once; the screens of a level once it is in play — the
// out-of-time offer, the in-level shop, and the level-complete popup after a won level, its
// count finished.
#include <string>

#include "platform/scene/Component.h"

namespace quorb {

class ScreenOpener : public platform::Component {
 public:
  std::string screen;
  // Whether the screen needs a level in play.
  static bool PlaysALevel(const std::string& screen);

  void Update() override;

 private:
  bool Open();

  bool done = false;
  float inPlaySince = -1;
};

}  // namespace quorb
