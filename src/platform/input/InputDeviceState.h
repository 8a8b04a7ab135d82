#pragma once
#include <array>

#include "platform/input/GamepadButton.h"
#include "platform/input/InputControl.h"
#include "platform/input/Key.h"
#include "platform/math/Vec2.h"

namespace quorb::platform {

// The current value of every control of every device kind. All gamepads share one state (a
// binding to "<Gamepad>/..." listens to any of them), as do all mice.
class InputDeviceState {
 public:
  // The value a binding sees: gamepad sticks (and their directions) come through the usual
  // radial dead zone (0.125 .. 0.925), the dpad reads as a vector of its four buttons.
  Vec2 Read(InputControl c) const;
  // The stored value (derived controls read as zero).
  Vec2 Raw(InputControl c) const;
  void Write(InputControl c, Vec2 v);
  // Whether a binding to `bound` may read differently after `changed` changed.
  static bool DependsOn(InputControl bound, InputControl changed);

 private:
  std::array<float, kKeyCount> keys{};
  std::array<float, InputControl::kMouseButtonCount> mouseButtons{};
  Vec2 mousePosition, mouseDelta, mouseScroll;
  std::array<float, kGamepadButtonCount> padButtons{};
  std::array<float, 2> triggers{};
  std::array<Vec2, 2> sticks{};
  float touchPress = 0;
  Vec2 touchPosition, touchDelta;
};

}  // namespace quorb::platform
