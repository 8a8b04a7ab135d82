/*
 * Holds the latest stored input values and works out the derived ones on reading. Raw and Write
 * map a control to the same fields and must be changed together. Read builds on them, adding the
 * stick dead zone, the dpad vector and the stick directions, and DependsOn states the same
 * derivations in reverse, so a new derived control needs an entry in both. An index that a device
 * has no field for reads as zero and is dropped on writing.
 */
#include "platform/input/InputDeviceState.h"

#include <algorithm>

#include "platform/input/InputProcessor.h"

namespace quorb::platform {
namespace {

// Uses the same formula as a "stickDeadzone" processor written in a binding. A stick pushed to
// length 0.525 comes out at (0.525 - 0.125) / 0.8 = 0.5.
Vec2 StickWithDeadZone(Vec2 v) {
  InputProcessor p;
  p.kind = InputProcessor::Kind::StickDeadzone;
  p.a = 0.125f;
  p.b = 0.925f;
  return p.Apply(v);
}

// Each direction is one half of an axis, cut off at zero, so opposite directions never actuate
// together: (0, -0.6) gives 0 for up and 0.6 for down.
float Direction(Vec2 v, int which) {  // 0 up, 1 down, 2 left, 3 right
  switch (which) {
    case 0: return std::max(0.0f, v.y);
    case 1: return std::max(0.0f, -v.y);
    case 2: return std::max(0.0f, -v.x);
    default: return std::max(0.0f, v.x);
  }
}

// Needs the four dpad buttons to be consecutive in GamepadButton, with DpadUp first and DpadRight
// last.
bool IsDpadButton(std::uint16_t i) {
  return i >= static_cast<std::uint16_t>(GamepadButton::DpadUp) && i <= static_cast<std::uint16_t>(GamepadButton::DpadRight);
}

}  // namespace

Vec2 InputDeviceState::Raw(InputControl c) const {
  const std::uint16_t i = c.index;
  switch (c.device) {
    case InputDevice::Keyboard: return i < keys.size() ? Vec2{keys[i], 0} : Vec2{};
    case InputDevice::Mouse:
      // Button indices 0 to 4 lie below the position, delta and scroll indices, so one bounds test
      // tells them apart.
      if (i < mouseButtons.size()) return {mouseButtons[i], 0};
      if (i == InputControl::kMousePosition) return mousePosition;
      if (i == InputControl::kMouseDelta) return mouseDelta;
      if (i == InputControl::kMouseScroll) return mouseScroll;
      return {};
    case InputDevice::Gamepad:
      // Buttons are tested first, so kGamepadButtonCount must not exceed kLeftTrigger (15), or the
      // trigger would be read from the button array.
      if (i < padButtons.size()) return {padButtons[i], 0};
      if (i == InputControl::kLeftTrigger) return {triggers[0], 0};
      if (i == InputControl::kRightTrigger) return {triggers[1], 0};
      if (i == InputControl::kLeftStick) return sticks[0];
      if (i == InputControl::kRightStick) return sticks[1];
      return {};
    case InputDevice::Touchscreen:
      if (i == InputControl::kTouchPress) return {touchPress, 0};
      if (i == InputControl::kTouchPosition) return touchPosition;
      if (i == InputControl::kTouchDelta) return touchDelta;
      return {};
    default: return {};
  }
}

Vec2 InputDeviceState::Read(InputControl c) const {
  if (c.device != InputDevice::Gamepad) return Raw(c);
  const std::uint16_t i = c.index;
  // The dead zone is applied on reading only; the stored stick keeps its full value.
  if (i == InputControl::kLeftStick || i == InputControl::kRightStick) return StickWithDeadZone(Raw(c));
  if (i == InputControl::kDpad) {
    auto b = [this](GamepadButton x) { return padButtons[static_cast<size_t>(x)]; };
    // Opposite buttons cancel out, and the result is not normalised: right and up together give
    // (1, 1).
    return {b(GamepadButton::DpadRight) - b(GamepadButton::DpadLeft), b(GamepadButton::DpadUp) - b(GamepadButton::DpadDown)};
  }
  if (i >= InputControl::kLeftStickUp && i <= InputControl::kRightStickRight) {
    // The direction indices run up, down, left, right for the left stick and then again for the
    // right. kRightStickLeft is 26, so stick is 1 and which is (26 - 20) % 4 = 2. Reordering those
    // constants breaks this.
    const int stick = i >= InputControl::kRightStickUp ? 1 : 0;
    const int which = (i - InputControl::kLeftStickUp) % 4;
    // The dead zone sees the whole stick before one direction is taken, so a small sideways part
    // survives a strong push: (0.1, 0.8) still reads about 0.11 to the right.
    return {Direction(StickWithDeadZone(sticks[static_cast<size_t>(stick)]), which), 0};
  }
  return Raw(c);
}

// Buttons, keys, triggers and the touch press keep only x. Writing to kDpad or a stick direction
// has no effect, as those are computed by Read.
void InputDeviceState::Write(InputControl c, Vec2 v) {
  const std::uint16_t i = c.index;
  switch (c.device) {
    case InputDevice::Keyboard:
      if (i < keys.size()) keys[i] = v.x;
      return;
    case InputDevice::Mouse:
      if (i < mouseButtons.size()) mouseButtons[i] = v.x;
      if (i == InputControl::kMousePosition) mousePosition = v;
      if (i == InputControl::kMouseDelta) mouseDelta = v;
      if (i == InputControl::kMouseScroll) mouseScroll = v;
      return;
    case InputDevice::Gamepad:
      if (i < padButtons.size()) padButtons[i] = v.x;
      if (i == InputControl::kLeftTrigger) triggers[0] = v.x;
      if (i == InputControl::kRightTrigger) triggers[1] = v.x;
      if (i == InputControl::kLeftStick) sticks[0] = v;
      if (i == InputControl::kRightStick) sticks[1] = v;
      return;
    case InputDevice::Touchscreen:
      if (i == InputControl::kTouchPress) touchPress = v.x;
      if (i == InputControl::kTouchPosition) touchPosition = v;
      if (i == InputControl::kTouchDelta) touchDelta = v;
      return;
    default: return;
  }
}

bool InputDeviceState::DependsOn(InputControl bound, InputControl changed) {
  if (bound == changed) return true;
  if (bound.device != InputDevice::Gamepad || changed.device != InputDevice::Gamepad) return false;
  // This holds one way only: a dpad binding depends on its four buttons, while a binding to one
  // dpad button does not depend on kDpad, which is never stored.
  if (bound.index == InputControl::kDpad) return IsDpadButton(changed.index);
  if (bound.index >= InputControl::kLeftStickUp && bound.index <= InputControl::kLeftStickRight)
    return changed.index == InputControl::kLeftStick;
  if (bound.index >= InputControl::kRightStickUp && bound.index <= InputControl::kRightStickRight)
    return changed.index == InputControl::kRightStick;
  return false;
}

}  // namespace quorb::platform
