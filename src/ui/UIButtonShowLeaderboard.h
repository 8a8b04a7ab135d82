#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// A button that opens the games service's leaderboard screen (when the player is signed in).
class UIButtonShowLeaderboard : public platform::Component {
 public:
  void Start() override;

 private:
  platform::Subscription clicked;
};

}  // namespace quorb
