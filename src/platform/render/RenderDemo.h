#pragma once
#include <string>

namespace quorb::platform {

struct UiDrawList;

// A small known scene, for checking the whole output path (tests, `--screenshot` wiring):
// a red sphere in the middle, a blue box on the left, a green tube across the lower half,
// a few particles, a yellow text mesh at the top, and a UI bar with text at the bottom.
class RenderDemo {
 public:
  // Builds the scene into the current engine's active scene.
  static void BuildScene();
  // The UI bar: the bottom 12% of a width × height target, dark green, with a line of text.
  static void FillUi(UiDrawList& list, int width, int height);
  // Renders `frames` frames of the scene offscreen and writes the last one as a PNG. False with
  // one line in `error` when there is no offscreen GL or the file cannot be written.
  static bool Screenshot(const std::string& path, int width, int height, int frames, std::string* error);
};

}  // namespace quorb::platform
