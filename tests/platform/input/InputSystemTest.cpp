/*
 * Checks the state that the static Input queries report after simulated SDL events. Send queues an
 * event and Frame applies it, so one-frame states such as key down, wheel movement and touch
 * phases are read after one Frame and expected to change after the next. Positions are checked in
 * a 540 by 960 window with y growing upwards, while SDL counts y downwards.
 */
#include "InputTestSupport.h"

namespace quorb::platform::inputtest {
namespace {

using InputSystemTest = InputTest;

TEST_F(InputSystemTest, KeyStatesLastOneFrameAndPressReleaseBetweenFramesCounts) {
  Send(KeyEvent(true, SDL_SCANCODE_SPACE));
  Send(KeyEvent(true, SDL_SCANCODE_SPACE, true));  // auto-repeat: not a new press
  EXPECT_FALSE(Input::GetKeyDown(Key::Space)) << "nothing applies before the frame's input phase";
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));

  Send(KeyEvent(false, SDL_SCANCODE_SPACE));
  Send(KeyEvent(true, SDL_SCANCODE_ESCAPE));
  Send(KeyEvent(false, SDL_SCANCODE_ESCAPE));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "a tap between two frames is both down and up";
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  // The cast works only while Key values equal SDL scancodes. Each key stays held, but the next
  // one is still a new press.
  for (Key k : {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow}) {
    Send(KeyEvent(true, static_cast<SDL_Scancode>(k)));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(k));
  }
}

TEST_F(InputSystemTest, MouseButtonsPositionAndWheel) {
  Send(MouseMotionEvent(100, 60, 5, -3));
  Send(MouseMotionEvent(110, 50, 10, -10));
  Send(MouseButtonEvent(true, SDL_BUTTON_RIGHT, 110, 50));
  Send(WheelEvent(0, -2));
  Frame();
  // SDL gives y = 50 from the top, which becomes 960 - 50 = 910.
  EXPECT_EQ(Input::mousePosition(), (Vec2{110, 960 - 50})) << "y grows upwards";
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, -2}));
  // Motion within a frame is summed: 5 + 10 = 15 across, and -3 - 10 = -13 flips to 13 upwards.
  EXPECT_EQ(input.state().Raw({InputDevice::Mouse, InputControl::kMouseDelta}), (Vec2{15, 13}));
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0})) << "deltas are per frame";
  EXPECT_TRUE(Input::GetMouseButton(1));
  Send(MouseButtonEvent(false, SDL_BUTTON_RIGHT, 110, 50));
  // SDL can synthesise mouse events from touches and marks them with this id. Ignoring them keeps
  // one touch from also counting as a click.
  Send(MouseButtonEvent(true, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID));  // made up from a touch
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputSystemTest, TouchesHavePhasesAndStayCountedInTheFrameTheyEnd) {
  Send(FingerEvent(SDL_FINGERDOWN, 900, 0.5f, 0.25f));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // 0.5 * 540 = 270, and 0.25 from the top is 960 - 240 = 720. The SDL finger id 900 is reported
  // as 0, and 901 later as 1.
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{270, 720}));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Send(FingerEvent(SDL_FINGERMOTION, 900, 0.6f, 0.25f, 0.1f, 0));
  Send(FingerEvent(SDL_FINGERDOWN, 901, 0.1f, 0.1f));
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 54, 1e-3f);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Send(FingerEvent(SDL_FINGERUP, 900, 0.6f, 0.25f));
  Frame();
  // The lifted finger keeps its slot for this frame so that its Ended phase can be seen, and is
  // dropped in the next.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputSystemTest, GamepadButtonsAndSticks) {
  Send(PadButtonEvent(true, SDL_CONTROLLER_BUTTON_A));
  Send(PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  // SDL reports up as negative, so this is a full push upwards.
  Send(PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -32767));
  Frame();
  EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
  const Vec2 stick = input.state().Read({InputDevice::Gamepad, InputControl::kLeftStick});
  // Both axes at full give (1, 1) with length 1.414, which is brought back to length 1.
  EXPECT_NEAR(stick.x, 0.7071f, 1e-3f) << "pushed up and right, full tilt";
  EXPECT_NEAR(stick.y, 0.7071f, 1e-3f);
  // 3000 / 32767 is about 0.09, which must read as exactly zero.
  Send(PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 3000));  // inside the dead zone
  Send(PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 0));
  Frame();
  EXPECT_EQ(input.state().Read({InputDevice::Gamepad, InputControl::kLeftStick}), (Vec2{0, 0}));
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::South));
}

// Runs without the fixture, so no input system exists and the static queries have to cope on their
// own.
TEST(InputWithoutSystemTest, QueriesReadAsNothing) {
  EXPECT_FALSE(Input::GetKey(Key::Space));
  EXPECT_EQ(Input::touchCount(), 0);
  Input::HandleSdlEvent(KeyEvent(true, SDL_SCANCODE_SPACE));  // dropped quietly
}

}  // namespace
}  // namespace quorb::platform::inputtest
