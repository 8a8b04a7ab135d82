#pragma once
// The level chest on the home screen: locked, it says which level opens it ("Reach level 10 to
// open"); once the furthest level of the two game modes gets there, its "Open" title shows, the
// chest hops and the button opens it. What it decides is the level chest's own
// (QuorbChestController); this only shows it.
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "ui/ChestIconBounce.h"

namespace quorb {

class LocalazableUIText;

class QuorbChestView : public platform::Component {
 public:
  platform::Handle<LocalazableUIText> reachLevelText;  // "{0}": the level that opens it
  platform::Handle<platform::GameObject> reachLevelPanel;  // shown while locked
  platform::Handle<platform::GameObject> buttonTitle;      // shown when it can be opened
  platform::Handle<platform::Button> button;
  platform::Handle<ChestIconBounce> chestIcon;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Refresh();

 private:
  platform::Subscription clicked;
  platform::Subscription levelChanged;
};

}  // namespace quorb
