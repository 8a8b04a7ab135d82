#pragma once
// Puts the tutorials and the tooltip into the game scene: the aiming tutorial of each game
// mode, shown in play over the shooting surface (without taking its presses), and the tooltip,
// hidden until someone shows it.
namespace quorb {

namespace platform {
class Canvas;
class Scene;
}  // namespace platform

class TutorialsSetup {
 public:
  static constexpr const char* CANVAS_NAME = "Tutorials";
  static constexpr const char* NEW_ORDER_AIM = "aim_neworder";  // its counter: "tutorial_aim_neworder"
  static constexpr const char* CLASSIC_AIM = "aim_classic";
  // Over the shooting surface (0), under the level's own screen (10): the pause button stays
  // on top.
  static constexpr int SORTING_ORDER = 5;
  static constexpr float HAND_FONT_SIZE = 160;
  static constexpr float HINT_FONT_SIZE = 52;

  static platform::Canvas* Build(platform::Scene& scene);
};

}  // namespace quorb
