/*
 * Builds the whole input asset in code, inside the constructor: first the control schemes, then
 * the two action maps with their bindings. The asset owns the maps and actions, while Common and
 * Gameplay hold plain pointers into it, so those pointers must not be used after the QuorbInputMap
 * is gone. Enable and Disable on either group switch that group's whole map.
 */
#include "shooter/QuorbInputMap.h"

namespace quorb {

using platform::InputActionType;
using platform::InputDevice;

namespace {
// Scheme names joined by semicolons. They have to match the scheme constants in the header, so a
// renamed scheme must be changed here too.
constexpr const char* kAllSchemes = "Keyboard&Mouse;Gamepad;Touch;Joystick;XR";
}

QuorbInputMap::QuorbInputMap() : inputAsset(std::make_unique<platform::InputActionAsset>("QuorbInputMap")) {
  platform::InputActionAsset& a = *inputAsset;
  a.AddControlScheme({KeyboardMouseScheme, KeyboardMouseScheme, {InputDevice::Keyboard, InputDevice::Mouse}});
  a.AddControlScheme({GamepadScheme, GamepadScheme, {InputDevice::Gamepad}});
  a.AddControlScheme({TouchScheme, TouchScheme, {InputDevice::Touchscreen}});
  a.AddControlScheme({JoystickScheme, JoystickScheme, {InputDevice::Joystick}});
  a.AddControlScheme({XRScheme, XRScheme, {InputDevice::XRController}});

  platform::InputActionMap& common = a.AddActionMap("Common");
  // This pointer is kept while more actions and a second map are added, so it relies on the asset
  // not moving its maps.
  Common.map = &common;
  Common.Menu = &common.AddAction("Menu");
  Common.Menu->AddBinding("<Keyboard>/escape", kAllSchemes);
  Common.Menu->AddBinding("<Gamepad>/start", GamepadScheme);
  // Declared without a binding, like HmdState, FireLeft and FireRight: the pointer is valid, but
  // no control drives the action.
  Common.Recenter = &common.AddAction("Recenter");
  Common.Look = &common.AddAction("Look", InputActionType::PassThrough, "Vector2");
  Common.Look->AddBinding("<Mouse>/delta", KeyboardMouseScheme);
  // A stick gives a deflection of at most 1 while the mouse gives a movement delta, hence the
  // scaling: a stick held half right, (0.5, 0), reads as (5, 0).
  Common.Look->AddBinding("<Gamepad>/rightStick", "Gamepad;Keyboard&Mouse", "scaleVector2(x=10,y=10)");
  Common.Look->AddBinding("<Touchscreen>/primaryTouch/delta", TouchScheme, "scaleVector2(x=0.5,y=0.5)");
  Common.Escape = &common.AddAction("Escape");
  // Escape and Menu share this key, so one press reaches both actions while the map is enabled.
  Common.Escape->AddBinding("<Keyboard>/escape", kAllSchemes);
  Common.Scroll = &common.AddAction("Scroll", InputActionType::PassThrough, "Vector2");
  Common.Scroll->AddBinding("<Mouse>/scroll", KeyboardMouseScheme);
  Common.HmdState = &common.AddAction("HmdState");
  Common.Move = &common.AddAction("Move", InputActionType::PassThrough, "Vector2");
  // Four keys act as one stick: W and D held together give a vector pointing up and right. The
  // arrow keys form a second composite on the same action.
  Common.Move->AddCompositeBinding("2DVector")
      .With("up", "<Keyboard>/w", KeyboardMouseScheme)
      .With("down", "<Keyboard>/s", KeyboardMouseScheme)
      .With("left", "<Keyboard>/a", KeyboardMouseScheme)
      .With("right", "<Keyboard>/d", KeyboardMouseScheme);
  Common.Move->AddCompositeBinding("2DVector")
      .With("up", "<Keyboard>/upArrow", KeyboardMouseScheme)
      .With("down", "<Keyboard>/downArrow", KeyboardMouseScheme)
      .With("left", "<Keyboard>/leftArrow", KeyboardMouseScheme)
      .With("right", "<Keyboard>/rightArrow", KeyboardMouseScheme);
  Common.Move->AddBinding("<Gamepad>/leftStick", GamepadScheme);
  Common.UiTap = &common.AddAction("UiTap");
  Common.UiTap->AddBinding("<Touchscreen>/primaryTouch/press", TouchScheme);

  platform::InputActionMap& gameplay = a.AddActionMap("Gameplay");
  Gameplay.map = &gameplay;
  Gameplay.FireLeft = &gameplay.AddAction("FireLeft");
  Gameplay.FireRight = &gameplay.AddAction("FireRight");
  Gameplay.MouseFireLeft = &gameplay.AddAction("MouseFireLeft");
  Gameplay.MouseFireLeft->AddBinding("<Mouse>/leftButton", KeyboardMouseScheme);
  Gameplay.MouseFireLeft->AddBinding("<Gamepad>/leftTrigger", GamepadScheme);
  Gameplay.MouseFireRight = &gameplay.AddAction("MouseFireRight");
  Gameplay.MouseFireRight->AddBinding("<Mouse>/rightButton", KeyboardMouseScheme);
  Gameplay.MouseFireRight->AddBinding("<Gamepad>/rightTrigger", GamepadScheme);
}

}  // namespace quorb
