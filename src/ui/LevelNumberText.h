#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// Shows "Level N" (in the player's language) for the chosen mode's current level, through the
// localised text on the same object, and follows every change of the level or the mode.
class LevelNumberText : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void Refresh();

 private:
  platform::Subscription levelSubscription;
  platform::Subscription modeSubscription;
};

}  // namespace quorb
