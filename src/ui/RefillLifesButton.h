#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// Fills the lives up to 5 for 100 gold, and closes the more-lives panel it sits on. At 5 lives
// it does nothing; without the gold the counters flash and nothing is spent.
class RefillLifesButton : public platform::Component {
 public:
  platform::Handle<platform::GameObject> moreLifesPanel;

  void Awake() override;
  void Click();

 private:
  platform::Subscription clicked;
};

}  // namespace quorb
