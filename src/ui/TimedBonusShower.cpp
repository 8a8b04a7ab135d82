/*
 * Turns the progress of GameManager's timed speed change into a ring's fill and an icon's
 * visibility; enabling starts from the finished state.
 */
#include "ui/TimedBonusShower.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace quorb {

void TimedBonusShower::Awake() {
  progressUpdated = GameManager::timedSpeedChangeProgress.Subscribe([this](float p) { OnProgress(p); });
}

void TimedBonusShower::OnEnable() { OnProgress(1); }

void TimedBonusShower::OnProgress(float progress) {
  // Progress 0.25 leaves the ring at 0.75; progress 1 gives 0, which also hides the icon.
  const float fill = 1 - progress;
  if (image) image->fillAmount = fill;
  if (icon) icon->SetActive(fill > 0);
}

}  // namespace quorb
