#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// Opens (or, with `show` false, closes) a panel when the button on the same object is clicked:
// the settings entry of the menu, the close buttons of small panels.
class UIShowPanelButton : public platform::Component {
 public:
  platform::Handle<platform::GameObject> panel;
  bool show = true;

  void Awake() override;

  void Click();

 private:
  platform::Subscription clickSubscription;
};

}  // namespace quorb
