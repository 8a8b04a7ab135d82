/*
 * Retries Open every frame until it reports that nothing is left to do. Menu screens need only the
 * canvas, while the screens of a level also wait for play to have lasted a moment. The
 * level-complete screen takes two stages: one call clears the balls, and a later one, once the
 * game state has changed, finishes the popup's count.
 */
#include "app/ScreenOpener.h"

#include <vector>

#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "scoring/ScoreManager.h"
#include "screens/UIManager.h"
#include "ui/CompletePopup.h"
#include "ui/FirstLaunchGameModeSelect.h"
#include "ui/GameModeScreenSetup.h"
#include "ui/LivesScreensSetup.h"
#include "ui/SettingsPanelSetup.h"
#include "ui/StateScreensSetup.h"
#include "ui/UIBuyBonusButton.h"

namespace quorb {

using platform::GameObject;

namespace {
constexpr float kPlayFirst = 1.5f;  // seconds of play before a level's screen opens

GameObject* FindUnder(platform::Transform* under, std::string_view name) {
  platform::Transform* found = under->FindDescendant(name);
  return found ? found->gameObject() : nullptr;
}
}  // namespace

bool ScreenOpener::PlaysALevel(const std::string& screen) {
  return screen == "second-chance" || screen == "level-complete" || screen == "shop" || screen == "pause";
}

void ScreenOpener::Update() {
  if (done) return;
  done = Open();
}

bool ScreenOpener::Open() {
  GameObject* canvas = gameObject()->scene()->Find(StateScreensSetup::CANVAS_NAME);
  if (!canvas) return false;
  // Reports true even if the panel isn't found, so a missing one is not looked for again.
  auto show = [&](std::string_view name) {
    if (GameObject* o = FindUnder(canvas->transform(), name)) o->SetActive(true);
    return true;
  };
  if (screen == "mode") {
    FirstLaunchGameModeSelect::ShowGameModeSelectScreen();
    return true;
  }
  // A new player's first choice of mode would cover the others.
  if (GameObject* modes = FindUnder(canvas->transform(), GameModeScreenSetup::SCREEN)) modes->SetActive(false);
  if (screen == "menu") return true;  // the menu itself, without the first choice of mode
  if (screen == "settings") return show(StateScreensSetup::SETTINGS_PANEL);
  if (screen == "lives") return show(LivesScreensSetup::STORED_LIVES_SCREEN);
  if (screen == "more-lives") return show(StateScreensSetup::OUT_OF_LIFES_PANEL);
  // Has to stand before the InGame test below, which would turn a completed level away every
  // frame.
  if (screen == "level-complete" && GameManager::currGameState() == GameState::LevelComplete) {
    if (GameObject* popup = FindUnder(canvas->transform(), StateScreensSetup::LEVEL_COMPLETE_PANEL))
      if (auto* complete = popup->GetComponent<CompletePopup>()) complete->FinishAtOnce();
    return true;
  }
  if (GameManager::currGameState() != GameState::InGame) return false;
  // Negative means play has not been seen yet. If it is first seen at 10.0, the screen opens from
  // 11.5; leaving play in between does not restart the wait.
  if (inPlaySince < 0) inPlaySince = platform::Time::time();
  if (platform::Time::time() - inPlaySince < kPlayFirst) return false;
  if (screen == "second-chance") {
    if (UIManager::Instance) UIManager::Instance->ShowSecondChancePanel();
    return true;
  }
  if (screen == "pause") {
    GameManager::SetCurrGameState(GameState::Pause);
    return true;
  }
  if (screen == "shop") {
    UIBuyBonusButton::RequestPopUp(BonusType::Rewind);
    return true;
  }
  if (screen == "level-complete") {
    // Won on the spot: every ball spawned so far is the level, and they all go at once.
    GameManager* gm = GameManager::Instance;
    if (!gm) return true;
    // The level's count is lowered to the balls already spawned before they are removed, so none
    // is still owed.
    gm->SetLevelBallsCount(gm->spawnedBalls());
    for (const auto& track : gm->tracks()) {
      // A copy, so the removal is handed a list separate from the track's own.
      std::vector<Ball*> all = track->ballsDictionaries;
      gm->RemoveBallsLine(all, RemovalFlags::None);
    }
    return false;  // finished once the level completes
  }
  // An unknown name gets here only after the wait for play, and is then dropped after one warning.
  platform::Log::Warning("[ScreenOpener] no screen named " + screen);
  return true;
}

}  // namespace quorb
