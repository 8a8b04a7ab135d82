/*
 * Mirrors the level chest's state onto the home screen. Refresh does all the drawing and runs on
 * enabling, on a level change and after a press. The level event is followed only while the view
 * is enabled, so OnEnable has to catch up on changes made in between.
 */
#include "ui/QuorbChestView.h"

#include <string>

#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "progress/LevelManager.h"
#include "rewards/QuorbChestController.h"

namespace quorb {

void QuorbChestView::Awake() {
  if (platform::Button* b = button.Get())
    clicked = b->onClick.Subscribe([this] {
      if (QuorbChestController* chest = QuorbChestController::Instance) chest->OpenStarsChest();
      Refresh();
    });
}

void QuorbChestView::OnEnable() {
  levelChanged = LevelManager::onCurrentLevelUpdated.Subscribe([this](int) { Refresh(); });
  Refresh();
}

void QuorbChestView::OnDisable() { levelChanged.Unsubscribe(); }

void QuorbChestView::Refresh() {
  const QuorbChestController* chest = QuorbChestController::Instance;
  // A missing controller counts as locked and shows FIRST_OPEN_VALUE as the level to reach.
  const bool locked = !chest || chest->locked();
  const int next = chest ? chest->NextOpenValue : QuorbChestController::FIRST_OPEN_VALUE;
  if (LocalazableUIText* text = reachLevelText.Get()) text->SetArgs({std::to_string(next)});
  if (platform::Button* b = button.Get()) b->SetInteractable(!locked);
  if (platform::GameObject* o = reachLevelPanel.Get()) o->SetActive(locked);
  if (platform::GameObject* o = buttonTitle.Get()) o->SetActive(!locked);
  if (ChestIconBounce* bounce = chestIcon.Get()) bounce->bouncing = !locked;
}

}  // namespace quorb
