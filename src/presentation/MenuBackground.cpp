/*
 * Puts the current game mode's picture on the background image of its own object. Entering the
 * menu, changing the mode while in it, and the check in Awake all lead to Show, which reads the
 * mode from LevelManager.
 */
#include "presentation/MenuBackground.h"

#include <filesystem>

#include "core/GameManager.h"
#include "levels/LevelConfig.h"
#include "platform/app/Assets.h"
#include "platform/render/BackgroundImage.h"
#include "platform/scene/GameObject.h"
#include "progress/LevelManager.h"

namespace quorb {

std::string MenuBackground::PicturePath(GameMode mode) {
  return "backgrounds/menu_" + std::string(LevelConfig::ModeName(mode)) + ".png";
}

void MenuBackground::Awake() {
  background = gameObject()->GetComponent<platform::BackgroundImage>();
  stateSubscription = GameManager::gameStateChanged.Subscribe([this](GameState, GameState next) {
    if (next == GameState::Menu) Show();
  });
  modeSubscription = LevelManager::onGameModeChanged.Subscribe([this](GameMode) {
    if (GameManager::currGameState() == GameState::Menu) Show();
  });
  // If the menu was entered before the subscriptions existed, no event reports it, so the state is
  // checked once here.
  if (GameManager::currGameState() == GameState::Menu) Show();
}

void MenuBackground::OnDestroy() {
  stateSubscription.Unsubscribe();
  modeSubscription.Unsubscribe();
}

void MenuBackground::Show() {
  if (!background || !LevelManager::Instance) return;
  const std::string picture = PicturePath(LevelManager::Instance->currentGameMode());
  std::error_code ec;
  // With the error code, a failed file query counts as a missing picture instead of throwing, and
  // the old sprite stays.
  if (!platform::Assets::Path().empty() && std::filesystem::is_regular_file(platform::Assets::File(picture), ec))
    background->sprite = picture;
}

}  // namespace quorb
