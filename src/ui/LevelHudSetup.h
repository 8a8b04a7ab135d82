#pragma once
// Puts the level's own screen into the game scene, over the shooting surface: a pause button
// in the top-right corner while a level is starting or in play, and the pause panel with its
// resume, restart and menu buttons while the game is paused, with the read-outs and bonus
// buttons of BonusHudSetup. Also the screens' manager (UIManager).
//
// The composition root calls LevelHudSetup::Build(scene) while building the game scene.
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorb {

namespace platform {
class Canvas;
class Scene;
}  // namespace platform

class LevelHudSetup {
 public:
  static constexpr const char* CANVAS_NAME = "LevelHUD";
  static constexpr const char* PAUSE_BUTTON = "PauseButton";
  static constexpr const char* PAUSE_PANEL = "PausePanel";
  static constexpr const char* RESUME_BUTTON = "ResumeButton";
  static constexpr const char* RESTART_BUTTON = "RestartButton";
  static constexpr const char* MENU_BUTTON = "PauseMenuButton";
  // Drawn over the shooting surface's canvas (order 0), so its widgets take the pointer first.
  static constexpr int SORTING_ORDER = 10;

  // Sizes in the 1080x1920 reference canvas: big enough for a finger.
  static constexpr platform::Vec2 PAUSE_BUTTON_SIZE{220, 96};
  static constexpr platform::Vec2 RESUME_BUTTON_SIZE{320, 120};
  static constexpr float CORNER_MARGIN = 16;  // close to the edge, clear of a chain along the top
  static constexpr float BUTTON_FONT_SIZE = 48;
  static constexpr float TITLE_FONT_SIZE = 96;

  static constexpr const char* CLICK_SOUND = "ui_click";
  static constexpr const char* POINTER_OVER_SOUND = "ui_pointer_over";

  static platform::Canvas* Build(platform::Scene& scene);
};

}  // namespace quorb
