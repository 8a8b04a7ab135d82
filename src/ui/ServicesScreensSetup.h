#pragma once
// Puts the services' screens into the game scene: the leaderboard screen, the rating prompt
// with its star panel, and a small bar in the top-left corner (in the menu and while paused)
// with a button for each.
//
// The composition root calls ServicesScreensSetup::Build(scene, storePage) while building the
// game scene. The home screen's tabs take these buttons over once they stand.
#include <string>

#include "platform/math/Vec2.h"

namespace quorb {

namespace platform {
class Canvas;
class Scene;
}  // namespace platform

class ServicesScreensSetup {
 public:
  static constexpr const char* CANVAS_NAME = "ServicesScreens";
  static constexpr const char* LEADERBOARD_BUTTON = "LeaderboardButton";
  static constexpr const char* LEADERBOARD_PANEL = "LeaderboardPanel";
  static constexpr const char* RATE_PROMPT = "RatePrompt";
  static constexpr const char* OPEN_RATING_BUTTON = "OpenRatingButton";
  static constexpr const char* RATING_PANEL = "RatingPanel";
  // Over the screens of the states (order 20), so these open over the menu and the pause panel,
  // and under the loading cover (40).
  static constexpr int SORTING_ORDER = 30;

  static constexpr platform::Vec2 BAR_BUTTON_SIZE{330, 96};
  static constexpr float CORNER_MARGIN = 16;
  static constexpr float BUTTON_FONT_SIZE = 44;
  static constexpr float TITLE_FONT_SIZE = 72;
  static constexpr float ROW_FONT_SIZE = 52;
  static constexpr float STAR_FONT_SIZE = 120;

  static platform::Canvas* Build(platform::Scene& scene, const std::string& storePage);
};

}  // namespace quorb
