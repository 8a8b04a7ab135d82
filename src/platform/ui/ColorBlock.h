#pragma once
#include "platform/math/Color.h"

namespace quorb::platform {

// The tints a control gives its target graphic in each state (multiplied with its colour).
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1;
};

}  // namespace quorb::platform
