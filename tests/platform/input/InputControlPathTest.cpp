/*
 * Checks that InputControlPath::Parse turns binding paths into a device and a control index, and
 * that it refuses malformed or unknown ones. Accepted paths are compared field by field with a
 * table, while for refused paths only the return value matters.
 */
#include <gtest/gtest.h>

#include "platform/input/GamepadButton.h"
#include "platform/input/InputControlPath.h"
#include "platform/input/Key.h"

namespace quorb::platform {
namespace {

TEST(InputControlPathTest, ParsesTheBindingPathsTheGameUses) {
  struct Case {
    const char* path;
    InputControl control;
  };
  // Some rows show rules beyond plain lookup. Both primaryTouch and press lead to the same touch
  // control. XR and joystick paths parse successfully but give kAbsent, so a binding to them is
  // accepted without naming a real control. The hand in braces after the device is accepted as
  // well.
  const Case cases[] = {
      {"<Keyboard>/space", {InputDevice::Keyboard, static_cast<std::uint16_t>(Key::Space)}},
      {"<Keyboard>/escape", {InputDevice::Keyboard, static_cast<std::uint16_t>(Key::Escape)}},
      {"<Keyboard>/upArrow", {InputDevice::Keyboard, static_cast<std::uint16_t>(Key::UpArrow)}},
      {"<Keyboard>/w", {InputDevice::Keyboard, static_cast<std::uint16_t>(Key::W)}},
      {"<Keyboard>/1", {InputDevice::Keyboard, static_cast<std::uint16_t>(Key::Digit1)}},
      {"<Keyboard>/f12", {InputDevice::Keyboard, static_cast<std::uint16_t>(Key::F12)}},
      {"<Mouse>/rightButton", {InputDevice::Mouse, InputControl::kMouseRight}},
      {"<Mouse>/delta", {InputDevice::Mouse, InputControl::kMouseDelta}},
      {"<Mouse>/scroll", {InputDevice::Mouse, InputControl::kMouseScroll}},
      {"<Gamepad>/buttonSouth", {InputDevice::Gamepad, static_cast<std::uint16_t>(GamepadButton::South)}},
      {"<Gamepad>/start", {InputDevice::Gamepad, static_cast<std::uint16_t>(GamepadButton::Start)}},
      {"<Gamepad>/leftTrigger", {InputDevice::Gamepad, InputControl::kLeftTrigger}},
      {"<Gamepad>/rightStick", {InputDevice::Gamepad, InputControl::kRightStick}},
      {"<Gamepad>/leftStick/up", {InputDevice::Gamepad, InputControl::kLeftStickUp}},
      {"<Touchscreen>/primaryTouch", {InputDevice::Touchscreen, InputControl::kTouchPress}},
      {"<Touchscreen>/press", {InputDevice::Touchscreen, InputControl::kTouchPress}},
      {"<Touchscreen>/delta", {InputDevice::Touchscreen, InputControl::kTouchDelta}},
      {"<XRController>{LeftHand}/trigger", {InputDevice::XRController, InputControl::kAbsent}},
      {"<Joystick>/trigger", {InputDevice::Joystick, InputControl::kAbsent}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    InputControl got;
    // Stops at the first path that fails to parse, since the fields compared below would not be
    // filled in.
    ASSERT_TRUE(InputControlPath::Parse(c.path, got));
    EXPECT_EQ(got.device, c.control.device);
    EXPECT_EQ(got.index, c.control.index);
  }
  // Covers a missing device, a missing slash, an empty control name and unknown names. The
  // buttonSouthish entry catches a parser that matches only the beginning of a name, and f13 lies
  // just past the f12 accepted above.
  for (const char* bad : {"", "space", "<Keyboard>", "<Keyboard>/", "<Keyboard>/nokey", "<Toaster>/lever",
                          "<Mouse>/wheelie", "<Gamepad>/buttonSouthish", "<Keyboard>/f13"}) {
    SCOPED_TRACE(bad);
    InputControl got;
    EXPECT_FALSE(InputControlPath::Parse(bad, got));
  }
}

}  // namespace
}  // namespace quorb::platform
