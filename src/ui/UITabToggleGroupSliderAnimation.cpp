/*
 * Listens to all the toggles found among its children and slides the marker to the x of the one
 * switched on.
 */
#include "ui/UITabToggleGroupSliderAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace quorb {

void UITabToggleGroupSliderAnimation::Start() {
  toggles.clear();
  gameObject()->GetComponentsInChildren(toggles, true);
  for (platform::Toggle* toggle : toggles) {
    // A handle, so the callback can check that the toggle still exists.
    const platform::Handle<platform::Toggle> which = toggle;
    listening.push_back(toggle->onValueChanged.Subscribe([this, which](bool on) {
      if (on && which && tabIcon)
        platform::Tween::MoveX(tabIcon, which->transform()->position().x, SLIDE_TIME).SetEase(platform::Ease::OutSine);
    }));
  }
}

void UITabToggleGroupSliderAnimation::OnDestroy() { listening.clear(); }

}  // namespace quorb
