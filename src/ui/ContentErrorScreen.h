#pragma once
// What a window shows when the level it was to start cannot be played (a content file is
// broken): a title in the player's language and the one line that names the file and the field,
// over the menu, instead of a crash or a silent empty field.
//
// The composition root builds it into the game scene when the start level was refused.
#include <string>

namespace quorb {

namespace platform {
class Canvas;
class Scene;
}  // namespace platform

class ContentErrorScreen {
 public:
  static constexpr const char* CANVAS_NAME = "ContentErrorScreen";
  static constexpr const char* TITLE_KEY = "level_unplayable";
  static constexpr const char* DETAIL_NAME = "ContentErrorDetail";
  // Above the level's own screen.
  static constexpr int SORTING_ORDER = 20;
  static constexpr float TITLE_FONT_SIZE = 64;   // in the 1080x1920 reference canvas
  static constexpr float DETAIL_FONT_SIZE = 36;

  // Shown while the game is in the menu.
  static platform::Canvas* Build(platform::Scene& scene, const std::string& detail);
};

}  // namespace quorb
