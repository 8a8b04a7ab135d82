#pragma once
// What game code reads of the keyboard, mouse, touches and gamepad this frame, and the one
// call the app's event loop makes for every SDL event:
//
//   SDL_Event e;
//   while (SDL_PollEvent(&e)) Input::HandleSdlEvent(e);
//   engine.Frame(dt);
//
// The call feeds both the input system and the UI's pointer events (mouse and touch).
#include "platform/input/GamepadButton.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"
#include "platform/math/Vec2.h"

union SDL_Event;

namespace quorb::platform {

class Input {
 public:
  static void HandleSdlEvent(const SDL_Event& event);

  // All false / zero when no input system runs.
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKeyDown();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static Vec2 mouseScrollDelta();
  static bool GetGamepadButton(GamepadButton button);
  static bool GetGamepadButtonDown(GamepadButton button);
  static int touchCount();
  static Touch GetTouch(int index);
};

}  // namespace quorb::platform
