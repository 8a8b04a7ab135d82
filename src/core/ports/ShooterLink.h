#pragma once
#include <span>

#include "core/BallColor.h"
#include "core/ports/PortCallback.h"
#include "platform/events/Subscription.h"

namespace quorb {

// What the play field asks of the player's gun: its shot count (for analytics), to replace its
// loaded balls of colours that left the field, and to be told when the player fires (the intro
// runner ends on a shot). Neutral: no gun, so no shots.
class ShooterLink {
 public:
  virtual ~ShooterLink() = default;
  virtual int ShootCount() const { return 0; }
  // The gun replaces its loaded and next plain balls whose colour is not in the list.
  virtual void CheckColorsByList(std::span<const BallColor> /*colors*/) {}
  // Calls `listener` each time the player fires, for as long as the subscription lives.
  virtual platform::Subscription OnShooted(PortCallback /*listener*/) { return {}; }
};

}  // namespace quorb
