#pragma once

namespace quorb::platform {
struct UiDrawList;
}

namespace quorb::testing {

// A small known scene, for checking the whole output path: a red sphere in the middle, a blue
// box on the left, a green tube across the lower half, a few particles, a yellow text mesh at
// the top, and a UI bar with text at the bottom.
class RenderDemo {
 public:
  // Builds the scene into the current engine's active scene.
  static void BuildScene();
  // The UI bar: the bottom 12% of a width × height target, dark green, with a line of text.
  static void FillUi(platform::UiDrawList& list, int width, int height);
};

}  // namespace quorb::testing
