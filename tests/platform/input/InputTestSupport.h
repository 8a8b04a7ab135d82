/*
 * Builds SDL events by filling in the type and the few fields a test chooses, then lets a fixture
 * feed them to the input code by hand. Send passes an event straight to Input, bypassing SDL's own
 * queue, and Frame advances the engine by one sixtieth of a second.
 */
#pragma once
// Hand-made SDL events and an engine with an input system, no window.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"

namespace quorb::platform::inputtest {

inline SDL_Event KeyEvent(bool down, SDL_Scancode sc, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Passing SDL_TOUCH_MOUSEID as which imitates the mouse events SDL makes from touches.
inline SDL_Event MouseButtonEvent(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event MouseMotionEvent(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}

inline SDL_Event WheelEvent(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.x = x;
  e.wheel.y = y;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return e;
}

// SDL gives finger positions and deltas as fractions of the window, not pixels: 0.5 across the
// fixture's 540 is 270.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, float dx = 0, float dy = 0) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.dx = dx;
  e.tfinger.dy = dy;
  return e;
}

inline SDL_Event PadButtonEvent(bool down, SDL_GameControllerButton b) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}

inline SDL_Event PadAxisEvent(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

class InputTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Runs after the members below are built, so the engine and input system already exist when the
  // size is set.
  InputTest() { Screen::SetSize(540, 960); }
  void Send(const SDL_Event& e) { Input::HandleSdlEvent(e); }
  void Frame() { engine.Frame(kFrame); }

  Engine engine;
  // Declared after the engine because it takes a reference to it.
  InputSystem input{engine};
};

}  // namespace quorb::platform::inputtest
