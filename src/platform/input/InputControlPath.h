#pragma once
#include <string_view>

#include "platform/input/InputControl.h"

namespace quorb::platform {

// Control paths as bindings write them: "<Keyboard>/space", "<Mouse>/rightButton",
// "<Gamepad>/buttonSouth", "<Gamepad>/leftStick/up", "<Touchscreen>/primaryTouch/delta",
// "<XRController>{LeftHand}/trigger" (a usage in braces is allowed and ignored).
class InputControlPath {
 public:
  // False for an unknown device or control. Joystick and XR paths parse to a control that
  // never actuates (index kAbsent), as no such device is driven here.
  static bool Parse(std::string_view path, InputControl& control);
  // Whether the control reads as a 2D vector (sticks, positions, deltas, scroll, dpad).
  static bool IsVector(InputControl control);
};

}  // namespace quorb::platform
