#pragma once
// Puts the screens of the game's states into the game scene, each shown while the game is in its
// state: the main menu (play, game mode, settings, quit), the loading cover and the level's
// caption while it loads, the level-complete and game-over panels with the level's score and
// stars, the out-of-lives panel, the skip button while a level ends, and the keys that pause.
//
// The composition root calls StateScreensSetup::Build(scene) while building the game scene,
// after the level's own screen (LevelHudSetup), before the play field.
#include "platform/math/Vec2.h"

namespace quorb {

namespace platform {
class Canvas;
class Scene;
}  // namespace platform

class StateScreensSetup {
 public:
  static constexpr const char* CANVAS_NAME = "StateScreens";
  static constexpr const char* LOADING_CANVAS_NAME = "LoadingCover";
  static constexpr const char* MAIN_MENU = "MainMenu";
  static constexpr const char* PLAY_BUTTON = "PlayButton";
  static constexpr const char* MODE_BUTTON = "GameModeButton";
  static constexpr const char* SETTINGS_BUTTON = "SettingsButton";
  static constexpr const char* QUIT_BUTTON = "QuitButton";
  static constexpr const char* LEVEL_COMPLETE_PANEL = "LevelCompletePanel";
  static constexpr const char* NEXT_LEVEL_BUTTON = "NextLevelButton";
  static constexpr const char* GAME_OVER_PANEL = "GameOverPanel";
  static constexpr const char* TRY_AGAIN_BUTTON = "TryAgainButton";
  static constexpr const char* MENU_BUTTON = "MenuButton";
  static constexpr const char* OUT_OF_LIFES_PANEL = "OutOfLifesPanel";
  static constexpr const char* SKIP_BUTTON = "SkipButton";
  static constexpr const char* LOADING_COVER = "LoadingCoverPanel";
  static constexpr const char* SETTINGS_PANEL = "SettingsPanel";

  // Over the level's own screen (10), under the loading cover.
  static constexpr int SORTING_ORDER = 20;
  static constexpr int LOADING_SORTING_ORDER = 40;

  // Sizes in the 1080x1920 reference canvas.
  static constexpr platform::Vec2 WIDE_BUTTON_SIZE{600, 150};
  static constexpr platform::Vec2 BUTTON_SIZE{560, 120};
  static constexpr float TITLE_FONT_SIZE = 96;
  static constexpr float BUTTON_FONT_SIZE = 52;
  static constexpr float TEXT_FONT_SIZE = 60;

  static platform::Canvas* Build(platform::Scene& scene);
};

}  // namespace quorb
