/*
 * Shows a progress value as a filled bar and lit stars, with Apply as the shared path for
 * enabling, progress events and disabling.
 */
#include "ui/StarProgressShower.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "scoring/ScoreManager.h"

namespace quorb {

void StarProgressShower::Awake() {
  if (slider) slider->SetValueWithoutNotify(0);
  for (platform::GameObject* star : stars)
    if (star) star->SetActive(false);
}

void StarProgressShower::OnEnable() {
  const ScoreManager* scores = ScoreManager::Instance;
  // Without a score keeper the end popup starts from 0 as well.
  Apply(forEndAnimation && scores ? scores->starsProgress() : 0.0f);
  progressUpdated = ScoreManager::onStarsProgressUpdated.Subscribe([this](float p) { Apply(p); });
}

void StarProgressShower::OnDisable() {
  Apply(0);
  progressUpdated = {};
}

void StarProgressShower::Apply(float progress) {
  if (slider) slider->SetValueWithoutNotify(progress);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    platform::GameObject* star = stars[i];
    // Reaching a mark exactly counts, so 0.8f lights two stars; a falling progress puts stars out
    // again.
    const bool lit = progress >= STAR_MARKS[i];
    if (star && star->activeSelf() != lit) star->SetActive(lit);
  }
}

}  // namespace quorb
