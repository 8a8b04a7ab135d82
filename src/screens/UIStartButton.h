#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

namespace quorb {

// Starts the current level of the chosen mode when the button on the same object is clicked and
// the player has a life to play it with; without lives it opens the out-of-lives screen (or,
// with none, leaves for the menu). Starting takes no life: losing does.
class UIStartButton : public platform::Component {
 public:
  platform::Handle<platform::GameObject> outOfLifesScreen;  // may be empty

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartLevel();

 private:
  platform::Handle<platform::Button> button;
  platform::Subscription clickSubscription;
};

}  // namespace quorb
