/*
 * Turns each progress event heard while enabled into a linear glide of a slider, which Awake first
 * sets to 0.
 */
#include "ui/UiLevelProgressShower.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"

namespace quorb {

void UiLevelProgressShower::Awake() {
  if (!slider) slider = gameObject()->GetComponent<platform::Slider>();
  if (slider) slider->SetValueWithoutNotify(0);
}

void UiLevelProgressShower::OnEnable() {
  progressUpdated = GameManager::LevelProgressUpdated.Subscribe([this](float p) { OnProgress(p); });
}

void UiLevelProgressShower::OnDisable() { progressUpdated = {}; }

void UiLevelProgressShower::OnProgress(float percent) {
  if (!slider) return;
  platform::Slider* bar = slider;
  // The old glide is dropped first, or two tweens would write to one slider; the new one starts
  // from the value the bar has reached.
  glide.Kill();
  glide = platform::Tween::To([bar] { return bar->value(); }, [bar](float v) { bar->SetValueWithoutNotify(v); },
                              percent, GLIDE_TIME)
              .SetEase(platform::Ease::Linear)
              .SetLink(gameObject());
}

}  // namespace quorb
