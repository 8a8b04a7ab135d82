/*
 * Moves a tab's icon and switches its title whenever its toggle changes; Awake also calls OnChange
 * once itself, so the tab matches the toggle before any press.
 */
#include "ui/HomeScreenTabAnimation.h"

#include "platform/tween/Tween.h"
#include "services/CustomAnalytics.h"

namespace quorb {

void HomeScreenTabAnimation::Awake() {
  platform::Toggle* t = toggle.Get();
  if (!t) return;
  changed = t->onValueChanged.Subscribe([this](bool on) { OnChange(on); });
  OnChange(t->isOn());
}

void HomeScreenTabAnimation::OnDestroy() {
  changed = {};
  iconTween.Kill();
}

void HomeScreenTabAnimation::OnChange(bool selected) {
  // Finishes a move still running, so the new one starts from a resting height and no two tweens
  // write y at once.
  iconTween.Complete(true);
  if (platform::RectTransform* rt = icon.Get()) {
    const platform::Handle<platform::RectTransform> target = rt;
    iconTween = platform::Tween::To([target] { return target ? target->anchoredPosition().y : 0.0f; },
                                    [target](float y) {
                                      // Only y is tweened, and x is read afresh; the handle is
                                      // tested because the icon may be gone by then.
                                      if (target) target->SetAnchoredPosition({target->anchoredPosition().x, y});
                                    },
                                    selected ? selectedIconPos : unselectedIconPos, animationTime)
                    .SetEase(selected ? platform::Ease::OutElastic : platform::Ease::OutSine)
                    .SetLink(gameObject());
  }
  if (selected && applied) CustomAnalytics::CustomEvent("screen", {{"screen", tabName}});
  applied = true;
  if (platform::GameObject* t = title.Get()) t->SetActive(selected);
}

}  // namespace quorb
