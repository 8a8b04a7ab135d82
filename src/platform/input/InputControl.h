#pragma once
#include <cstdint>

namespace quorb::platform {

enum class InputDevice : std::uint8_t { None, Keyboard, Mouse, Gamepad, Touchscreen, Joystick, XRController };

// One control of one device kind: a key, a button, an axis or a 2D value. Every value reads
// as a 2D vector; buttons and axes use x only.
struct InputControl {
  InputDevice device = InputDevice::None;
  std::uint16_t index = 0;

  constexpr bool operator==(const InputControl&) const = default;

  // Mouse controls.
  static constexpr std::uint16_t kMouseLeft = 0, kMouseRight = 1, kMouseMiddle = 2, kMouseForward = 3,
                                 kMouseBack = 4, kMousePosition = 5, kMouseDelta = 6, kMouseScroll = 7;
  static constexpr int kMouseButtonCount = 5;
  // Gamepad controls past the buttons (which use their GamepadButton value).
  static constexpr std::uint16_t kLeftTrigger = 15, kRightTrigger = 16, kLeftStick = 17, kRightStick = 18,
                                 kDpad = 19, kLeftStickUp = 20, kLeftStickDown = 21, kLeftStickLeft = 22,
                                 kLeftStickRight = 23, kRightStickUp = 24, kRightStickDown = 25,
                                 kRightStickLeft = 26, kRightStickRight = 27;
  // Touchscreen controls (all of the primary touch: the first finger down).
  static constexpr std::uint16_t kTouchPress = 0, kTouchPosition = 1, kTouchDelta = 2;
  // Devices this desktop build has no driver for keep their bindings, which never actuate.
  static constexpr std::uint16_t kAbsent = 0xFFFF;
};

}  // namespace quorb::platform
