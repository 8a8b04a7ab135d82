#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// The settings' sound or music switch on the toggle of the same object: on while that sound
// plays (an unset setting counts as playing); turning it off mutes it, for this and later runs.
class UITogglePrefs : public platform::Component {
 public:
  bool muteSounds = true;  // the sound switch; false: the music switch

  void Awake() override;
  void OnEnable() override;

  void MuteSounds(bool active);
  void MuteMusic(bool active);

 private:
  platform::Subscription changeSubscription;
};

}  // namespace quorb
