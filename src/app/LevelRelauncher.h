#pragma once
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace quorb {

// Until the level-end popups exist: a moment after a win the next level of the mode starts
// (the same one when there is no next), after a loss the same one again.
class LevelRelauncher : public platform::Component {
 public:
  static constexpr float DELAY = 2.5f;  // real seconds

  void Awake() override;

 private:
  platform::Routine Relaunch(bool won);

  platform::Subscription subscription;
};

}  // namespace quorb
