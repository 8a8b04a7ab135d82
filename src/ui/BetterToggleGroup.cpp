/*
 * Gathers child toggles into one group and passes on their switching on.
 */
#include "ui/BetterToggleGroup.h"

#include "platform/scene/GameObject.h"

namespace quorb {

void BetterToggleGroup::Start() {
  std::vector<platform::Toggle*> toggles;
  gameObject()->GetComponentsInChildren(toggles, true);
  for (platform::Toggle* t : toggles) {
    t->SetGroup(this);
    listening.push_back(t->onValueChanged.Subscribe([this](bool on) {
      if (on) DoOnChange(Active());
    }));
  }
  ToggleGroup::Start();
}

// The subscriptions capture this, so they must end with the group.
void BetterToggleGroup::OnDestroy() { listening.clear(); }

}  // namespace quorb
