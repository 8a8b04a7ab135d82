/*
 * Keeps a child label in step with LevelManager's mode while enabled, and can switch between the
 * two modes. Switching does not touch the label itself: the manager's mode event brings the new
 * name.
 */
#include "ui/UIGameModeButton.h"

#include <string>

#include "levels/LevelConfig.h"
#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "progress/LevelManager.h"
#include "services/CustomAnalytics.h"

namespace quorb {

// Every mode other than Classic gets the NewOrder key.
const char* UIGameModeButton::ModeKey(GameMode mode) { return mode == GameMode::Classic ? "mode_classic" : "mode_neworder"; }

void UIGameModeButton::OnEnable() {
  modeSubscription = LevelManager::onGameModeChanged.Subscribe([this](GameMode) { ShowMode(); });
  // Changes made while the button was disabled went unheard, so the label is refreshed on each
  // activation.
  ShowMode();
}

void UIGameModeButton::OnDisable() { modeSubscription.Unsubscribe(); }

void UIGameModeButton::SwitchMode() {
  LevelManager* levels = LevelManager::Instance;
  if (!levels) return;
  // From Classic the step goes to NewOrder, from anything else to Classic.
  const GameMode mode = levels->currentGameMode() == GameMode::Classic ? GameMode::NewOrder : GameMode::Classic;
  levels->SetCurrentGameMode(mode);
  CustomAnalytics::CustomEvent("switch_game_mode", {{"Switch_game_mode:" + std::string(LevelConfig::ModeName(mode)), "1"}});
}

void UIGameModeButton::ShowMode() {
  auto* label = gameObject()->GetComponentInChildren<LocalazableUIText>();
  if (label && LevelManager::Instance) label->SetKey(ModeKey(LevelManager::Instance->currentGameMode()));
}

}  // namespace quorb
