/*
 * Start publishes its panel in a static handle, so that the static opener works without an
 * instance, then decides whether to open it unasked. The shown flag is written only when the panel
 * was really opened, so a start outside the menu does not use up the one showing.
 */
#include "ui/FirstLaunchGameModeSelect.h"

#include <string>

#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "progress/LevelManager.h"

namespace quorb {

void FirstLaunchGameModeSelect::ShowGameModeSelectScreen() {
  if (platform::GameObject* p = panelStatic.Get()) p->SetActive(true);
}

void FirstLaunchGameModeSelect::Start() {
  panelStatic = panel;
  const int free = LevelManager::Instance ? LevelManager::Instance->freeGameModeSwitch : 0;
  platform::EncryptedSettingsStore& settings = platform::EncryptedSettingsStore::Instance();
  // A run that goes straight into a level keeps the choice for the player's first menu.
  if (free > 1 && settings.GetInt(SHOWN_KEY, 0) <= 0 && GameManager::currGameState() == GameState::Menu) {
    ShowGameModeSelectScreen();
    settings.SetInt(SHOWN_KEY, 1);
    settings.Save();
  }
  platform::Log::Info("freeGameModeSwitch = " + std::to_string(free));
}

void FirstLaunchGameModeSelect::OnDestroy() {
  // Cleared only while it still points to this panel, so a newer instance that has already started
  // keeps its own.
  if (panelStatic.Get() == panel.Get()) panelStatic = {};
}

}  // namespace quorb
