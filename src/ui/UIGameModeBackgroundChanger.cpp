/*
 * Follows the chosen game mode and copies the matching setting's sprite and colour to the
 * backgrounds that still exist.
 */
#include "ui/UIGameModeBackgroundChanger.h"

#include "progress/LevelManager.h"

namespace quorb {

void UIGameModeBackgroundChanger::Awake() {
  modeChanged = LevelManager::onGameModeChanged.Subscribe(this, &UIGameModeBackgroundChanger::Apply);
  // The event reports only later changes, so the present mode is applied at once.
  if (LevelManager::Instance) Apply(LevelManager::Instance->currentGameMode());
}

void UIGameModeBackgroundChanger::Apply(GameMode mode) {
  for (const Setting& s : settings) {
    if (s.gameMode != mode) continue;
    for (auto& b : backgrounds)
      if (platform::Image* image = b.Get()) {
        image->sprite = s.sprite;
        image->color = s.color;
      }
    // The first setting for a mode wins; later duplicates are not read.
    return;
  }
}

}  // namespace quorb
