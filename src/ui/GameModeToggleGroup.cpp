/*
 * Holds the mode picked on the screen until it is confirmed. Opening copies the current mode into
 * selectedGameMode and onto the toggles, a pressed toggle changes only selectedGameMode, and the
 * confirm button hands it to LevelManager.
 */
#include "ui/GameModeToggleGroup.h"

#include <string>

#include "levels/LevelConfig.h"
#include "platform/log/Log.h"
#include "progress/GameProgressManager.h"
#include "progress/LevelManager.h"
#include "services/CustomAnalytics.h"
#include "ui/GameModeToggle.h"

namespace quorb {

void GameModeToggleGroup::Awake() {
  if (auto* b = buttonConfirm.Get())
    confirmClicked = b->onClick.Subscribe(this, &GameModeToggleGroup::TryApplyCurrentGameMode);
}

void GameModeToggleGroup::OnEnable() {
  _gameModeToggles.clear();
  gameObject()->GetComponentsInChildren(_gameModeToggles, true);
  UpdateData();
}

void GameModeToggleGroup::UpdateData() {
  if (LevelManager::Instance) selectedGameMode = LevelManager::Instance->currentGameMode();
  // The toggles are set without notifying, so this does not come back as a selection.
  for (GameModeToggle* t : _gameModeToggles) t->SetToggleStateOnEnable(t->gameMode == selectedGameMode);
}

void GameModeToggleGroup::TryApplyCurrentGameMode() {
  LevelManager* levels = LevelManager::Instance;
  if (!levels) return;
  // The mode is set before a level is loaded below, so that the level starts in the mode just
  // chosen.
  levels->SetCurrentGameMode(selectedGameMode);
  platform::Log::Info("Game Mode selected = " + std::string(LevelConfig::ModeName(selectedGameMode)));
  if (platform::GameObject* p = panel.Get()) p->SetActive(false);
  // Beyond this level number, confirming only stores the mode and closes the panel.
  if (levels->GetCurrentLevelNumber() <= START_AT_ONCE_UP_TO_LEVEL && GameProgressManager::Instance)
    GameProgressManager::Instance->LoadCurrentLevel();
  CustomAnalytics::CustomEvent("switch_game_mode",
                               {{"Switch_game_mode:" + std::string(LevelConfig::ModeName(selectedGameMode)), "1"}});
}

}  // namespace quorb
