#pragma once
// Puts the developer panel into the game scene: a small "Dev" button in the bottom-left corner
// and the panel it opens, over every other screen. Its texts are for developers and stay in
// English. A build without the developer tools gets the same objects, which remove themselves
// on their first frame.
namespace quorb {

namespace platform {
class Canvas;
class Scene;
}  // namespace platform

class DevToolsSetup {
 public:
  static constexpr const char* CANVAS_NAME = "DevTools";
  static constexpr const char* OPEN_BUTTON = "DevToolsButton";
  static constexpr const char* PANEL = "DevToolsPanel";
  static constexpr int SORTING_ORDER = 100;  // over everything

  static platform::Canvas* Build(platform::Scene& scene);
};

}  // namespace quorb
