/*
 * Forwards every query to whichever InputSystem is current and keeps no state of its own, so game
 * code can read input without holding a system. SDL events go the other way, into the input system
 * and the UI. Queries fall back to false, zero or an empty value when no system runs.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"

namespace quorb::platform {

void Input::HandleSdlEvent(const SDL_Event& event) {
  // Each receiver is looked up and tested by itself, so either can run without the other. The
  // input system takes the event first, so its handler has returned before the UI's begins.
  if (InputSystem* s = InputSystem::Current()) s->HandleSdlEvent(event);
  if (UiSystem* ui = UiSystem::Current()) ui->HandleSdlEvent(event);
}

bool Input::GetKey(Key key) { return InputSystem::Current() && InputSystem::Current()->GetKey(key); }
bool Input::GetKeyDown(Key key) { return InputSystem::Current() && InputSystem::Current()->GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return InputSystem::Current() && InputSystem::Current()->GetKeyUp(key); }
bool Input::anyKeyDown() { return InputSystem::Current() && InputSystem::Current()->anyKeyDown(); }
bool Input::GetMouseButton(int b) { return InputSystem::Current() && InputSystem::Current()->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return InputSystem::Current() && InputSystem::Current()->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return InputSystem::Current() && InputSystem::Current()->GetMouseButtonUp(b); }
Vec2 Input::mousePosition() { return InputSystem::Current() ? InputSystem::Current()->mousePosition() : Vec2{}; }
Vec2 Input::mouseScrollDelta() { return InputSystem::Current() ? InputSystem::Current()->mouseScrollDelta() : Vec2{}; }
bool Input::GetGamepadButton(GamepadButton b) { return InputSystem::Current() && InputSystem::Current()->GetGamepadButton(b); }
bool Input::GetGamepadButtonDown(GamepadButton b) {
  return InputSystem::Current() && InputSystem::Current()->GetGamepadButtonDown(b);
}
int Input::touchCount() { return InputSystem::Current() ? InputSystem::Current()->touchCount() : 0; }
Touch Input::GetTouch(int index) { return InputSystem::Current() ? InputSystem::Current()->GetTouch(index) : Touch{}; }

}  // namespace quorb::platform
