#pragma once
#include "core/ports/PortCallback.h"
#include "platform/events/Subscription.h"

namespace quorb {

// The heads at the track ends finish a pending burst at once when the player skips. Neutral:
// no skip button, so no skip.
class SkipSignal {
 public:
  virtual ~SkipSignal() = default;
  // Calls `listener` on every skip, for as long as the subscription lives.
  virtual platform::Subscription OnSkip(PortCallback /*listener*/) { return {}; }
};

}  // namespace quorb
