#pragma once
#include "platform/events/Event.h"

namespace quorb {

// The skip button's event: whoever runs an animation that the player may cut short (the
// level-end popups, the bonus buttons, the track ends, the reward chests) finishes it at once.
class SkipProvider {
 public:
  static platform::Event<SkipProvider> OnSkip;

  static void CallSkip();
};

}  // namespace quorb
