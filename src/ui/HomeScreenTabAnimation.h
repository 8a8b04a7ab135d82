#pragma once
// A home-screen tab that answers its toggle: selected, its icon springs up and its title shows
// (and the "screen" analytics event names the tab); deselected, the icon sinks back and the
// title hides.
#include <string>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace quorb {

class HomeScreenTabAnimation : public platform::Component {
 public:
  platform::Handle<platform::Toggle> toggle;
  float animationTime = 0.25f;  // seconds
  platform::Handle<platform::RectTransform> icon;
  platform::Handle<platform::GameObject> title;
  std::string tabName;
  float selectedIconPos = 90;    // anchored y
  float unselectedIconPos = 45;  // anchored y

  void Awake() override;
  void OnDestroy() override;
  void OnChange(bool selected);

 private:
  platform::Subscription changed;
  platform::TweenHandle iconTween;
  bool applied = false;  // the first application (at creation) reports nothing
};

}  // namespace quorb
