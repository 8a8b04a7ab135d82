/*
 * Turns SDL events into queued inputs and, once a frame, plays that queue into the device state,
 * the press and release stamps, the touch list and the registered action maps. HandleSdlEvent
 * translates an event and appends it; OnInput later drains the queue through Apply and ApplyTouch,
 * so the state queries hold steady between two OnInput calls. Raw pad axes, finger slots and the
 * list of opened controllers are updated as events arrive instead. Apply is the one place here
 * where a control's value changes, and it tells the maps.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/InputActionMap.h"
#include "platform/log/Format.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"
#include "platform/window/SdlLibrary.h"

namespace quorb::platform {
namespace {

InputSystem* gCurrent = nullptr;
constexpr float kPressPoint = 0.5f;

// Without this test one finger would act both as a touch and as a left mouse button.
bool ForwardedMouse(Uint32 which) { return which == SDL_TOUCH_MOUSEID; }

// The range of Sint16 is lopsided: -32768 / 32767 falls just below -1, so the clamp brings it back
// to -1.
float AxisValue(Sint16 v) { return Mathf::Clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

InputSystem::InputSystem(Engine& e) : engine(&e), previous(gCurrent) {
  gCurrent = this;
  engine->AddSystem(this);
  queue.reserve(256);
  processing.reserve(256);
  maps.reserve(8);
  mapsSnapshot.reserve(8);
  touchList.reserve(kTouchSlots);
}

InputSystem::~InputSystem() {
  // A map may outlive this system; clearing its pointer keeps it from calling back into a
  // destroyed one.
  for (InputActionMap* m : maps) m->SystemGone();
  if (const SdlLibrary* sdl = SdlLibrary::IfLoaded(); sdl && sdl->WasInit(SDL_INIT_GAMECONTROLLER))
    for (void* c : controllers) sdl->GameControllerClose(static_cast<SDL_GameController*>(c));
  engine->RemoveSystem(this);
  if (gCurrent == this) gCurrent = previous;
}

InputSystem* InputSystem::Current() { return gCurrent; }

// A map registered twice is kept once, so it hears each change once. Maps are told of changes in
// the order they registered.
void InputSystem::Register(InputActionMap* map) {
  if (std::find(maps.begin(), maps.end(), map) == maps.end()) maps.push_back(map);
}

void InputSystem::Unregister(InputActionMap* map) { maps.erase(std::remove(maps.begin(), maps.end(), map), maps.end()); }

// [SECTION] Frame

void InputSystem::OnInput() {
  // Advancing the number retires the previous frame's edges at once: a key stamped down in frame 7
  // no longer matches in frame 8, so no stamp has to be cleared.
  ++frameNumber;
  frameTime = engine->time().unscaledTime;

  // Touches that ended last frame go; the others stand still until they move again.
  touchList.erase(std::remove_if(touchList.begin(), touchList.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                  touchList.end());
  for (Touch& t : touchList) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  // Deltas are per frame.
  Apply({InputDevice::Mouse, InputControl::kMouseDelta}, {0, 0}, false);
  // The reset goes through Apply so that actions bound to a delta hear it return to zero; a delta
  // that is already zero ends there without a call.
  Apply({InputDevice::Mouse, InputControl::kMouseScroll}, {0, 0}, false);
  Apply({InputDevice::Touchscreen, InputControl::kTouchDelta}, {0, 0}, false);

  // Inputs that a listener queues during the loop land in the other vector, so they can't disturb
  // the iteration and wait for the next frame.
  processing.swap(queue);
  for (const Pending& p : processing) {
    if (p.kind == Pending::Kind::Control)
      Apply(p.control, p.value, p.additive);
    else
      ApplyTouch(p);
  }
  // The next swap makes this vector the queue, so inputs left in it would be applied again.
  // Clearing keeps the capacity.
  processing.clear();
}

// An additive value is summed only when applied, so mouse deltas of 3 and 4 queued in one frame
// end as 7.
void InputSystem::QueueControl(InputControl control, Vec2 value, bool additive) {
  Pending p;
  p.control = control;
  p.value = value;
  p.additive = additive;
  Queue(p);
}

void InputSystem::Queue(const Pending& p) {
  queue.push_back(p);
  onInputQueued.Raise(p);
}

// Null for controls without stamps: mouse position, delta and scroll, gamepad controls numbered
// past the buttons, and every touch control.
InputSystem::Edge* InputSystem::EdgeOf(InputControl c) {
  switch (c.device) {
    case InputDevice::Keyboard: return c.index < keyEdges.size() ? &keyEdges[c.index] : nullptr;
    case InputDevice::Mouse: return c.index < mouseEdges.size() ? &mouseEdges[c.index] : nullptr;
    case InputDevice::Gamepad: return c.index < padEdges.size() ? &padEdges[c.index] : nullptr;
    default: return nullptr;
  }
}

const InputSystem::Edge* InputSystem::EdgeOf(InputControl c) const { return const_cast<InputSystem*>(this)->EdgeOf(c); }

void InputSystem::Apply(InputControl control, Vec2 value, bool additive) {
  const Vec2 old = devices.Raw(control);
  const Vec2 next = additive ? old + value : value;
  // An unchanged value leaves no stamp and reaches no listener.
  if (next == old) return;
  devices.Write(control, next);

  if (Edge* e = EdgeOf(control)) {
    // Only crossing the press point makes an edge: 0.4 to 0.6 stamps down, 0.6 to 0.9 stamps
    // nothing. A press and release in one frame stamps both, though the key then no longer reads
    // as held.
    const bool was = old.x >= kPressPoint, is = next.x >= kPressPoint;
    if (!was && is) {
      e->down = frameNumber;
      if (control.device == InputDevice::Keyboard) anyKeyDownFrame = frameNumber;
    } else if (was && !is) {
      e->up = frameNumber;
    }
  }

  // A listener may enable or disable maps (or destroy them with their owner): walk a copy and
  // skip the ones that left.
  mapsSnapshot.assign(maps.begin(), maps.end());
  // A pointer from the copy is only compared until it is found in the live list, so a destroyed
  // map is never dereferenced. A map registered by a listener hears from the next change on.
  for (InputActionMap* m : mapsSnapshot)
    if (std::find(maps.begin(), maps.end(), m) != maps.end()) m->OnControlChanged(devices, control, frameNumber, frameTime);
}

// Ended entries are passed over in the search, so a finger slot reused within the same frame gets
// an entry of its own.
void InputSystem::ApplyTouch(const Pending& p) {
  auto it = std::find_if(touchList.begin(), touchList.end(),
                         [&p](const Touch& t) { return t.fingerId == p.finger && t.phase != TouchPhase::Ended; });
  const bool primary = p.finger == primaryFinger;
  switch (p.kind) {
    case Pending::Kind::TouchDown:
      if (it == touchList.end()) {
        touchList.push_back({p.finger, p.value, {0, 0}, TouchPhase::Began});
      } else {
        it->position = p.value;
        it->phase = TouchPhase::Began;
      }
      // The primary role is taken only while nobody holds it. When that finger lifts, others still
      // down are not promoted; the next new finger takes over.
      if (primaryFinger < 0) {
        primaryFinger = p.finger;
        // Position goes before press, so a listener to the press already reads where the finger
        // landed.
        Apply({InputDevice::Touchscreen, InputControl::kTouchPosition}, p.value, false);
        Apply({InputDevice::Touchscreen, InputControl::kTouchPress}, {1, 0}, false);
      }
      break;
    case Pending::Kind::TouchMove:
      if (it == touchList.end()) break;
      // Several moves in one frame add up, while the position keeps the last one.
      it->deltaPosition += p.delta;
      it->position = p.value;
      // A touch that lands and moves in the same frame still reports Began for that frame.
      if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
      if (primary) {
        Apply({InputDevice::Touchscreen, InputControl::kTouchPosition}, p.value, false);
        Apply({InputDevice::Touchscreen, InputControl::kTouchDelta}, p.delta, true);
      }
      break;
    case Pending::Kind::TouchUp:
      if (it == touchList.end()) break;
      it->position = p.value;
      // The entry stays in the list as Ended until the next OnInput, so this frame's queries can
      // still see the lift.
      it->phase = TouchPhase::Ended;
      if (primary) {
        primaryFinger = -1;
        Apply({InputDevice::Touchscreen, InputControl::kTouchPosition}, p.value, false);
        Apply({InputDevice::Touchscreen, InputControl::kTouchPress}, {0, 0}, false);
      }
      break;
    case Pending::Kind::Control: break;
  }
}

// [SECTION] Queries

bool InputSystem::GetKey(Key key) const {
  return devices.Raw({InputDevice::Keyboard, static_cast<std::uint16_t>(key)}).x >= kPressPoint;
}
bool InputSystem::GetKeyDown(Key key) const {
  const Edge* e = EdgeOf({InputDevice::Keyboard, static_cast<std::uint16_t>(key)});
  // Stamps start at 0, so without the zero test every key would read as just pressed before the
  // first OnInput.
  return e && frameNumber != 0 && e->down == frameNumber;
}
bool InputSystem::GetKeyUp(Key key) const {
  const Edge* e = EdgeOf({InputDevice::Keyboard, static_cast<std::uint16_t>(key)});
  return e && frameNumber != 0 && e->up == frameNumber;
}
bool InputSystem::GetMouseButton(int button) const {
  // The upper bound matters: index 5 is the mouse position, whose x would pass for a pressed
  // button.
  return button >= 0 && button < InputControl::kMouseButtonCount &&
         devices.Raw({InputDevice::Mouse, static_cast<std::uint16_t>(button)}).x >= kPressPoint;
}
bool InputSystem::GetMouseButtonDown(int button) const {
  if (button < 0 || button >= InputControl::kMouseButtonCount) return false;
  return frameNumber != 0 && mouseEdges[static_cast<size_t>(button)].down == frameNumber;
}
bool InputSystem::GetMouseButtonUp(int button) const {
  if (button < 0 || button >= InputControl::kMouseButtonCount) return false;
  return frameNumber != 0 && mouseEdges[static_cast<size_t>(button)].up == frameNumber;
}
Vec2 InputSystem::mousePosition() const { return devices.Raw({InputDevice::Mouse, InputControl::kMousePosition}); }
Vec2 InputSystem::mouseScrollDelta() const { return devices.Raw({InputDevice::Mouse, InputControl::kMouseScroll}); }
bool InputSystem::GetGamepadButton(GamepadButton button) const {
  return devices.Raw({InputDevice::Gamepad, static_cast<std::uint16_t>(button)}).x >= kPressPoint;
}
bool InputSystem::GetGamepadButtonDown(GamepadButton button) const {
  // The stamp table is indexed directly, so the button must be below kGamepadButtonCount.
  return frameNumber != 0 && padEdges[static_cast<size_t>(button)].down == frameNumber;
}
bool InputSystem::GetGamepadButtonUp(GamepadButton button) const {
  return frameNumber != 0 && padEdges[static_cast<size_t>(button)].up == frameNumber;
}
Touch InputSystem::GetTouch(int index) const {
  // Removing ended touches shifts the indices, so follow a finger across frames by its fingerId.
  if (index < 0 || index >= touchCount()) return {};
  return touchList[static_cast<size_t>(index)];
}

// [SECTION] SDL

void InputSystem::QueueStick(int stick) {
  // Stick 1 reads axes 2 and 3. SDL reports one axis at a time, so the other half comes from the
  // value last stored in padAxes.
  const auto s = static_cast<size_t>(stick);
  // SDL's y axes grow downwards; a stick pushed up reads +y here.
  QueueControl({InputDevice::Gamepad, stick == 0 ? InputControl::kLeftStick : InputControl::kRightStick},
               {padAxes[s * 2], -padAxes[s * 2 + 1]});
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
  const float height = static_cast<float>(Screen::height());
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return;
      // The scancode serves as the control index, so it has to fit the key tables.
      if (e.key.keysym.scancode <= SDL_SCANCODE_UNKNOWN || e.key.keysym.scancode >= kKeyCount) return;
      QueueControl({InputDevice::Keyboard, static_cast<std::uint16_t>(e.key.keysym.scancode)},
                   {e.type == SDL_KEYDOWN ? 1.0f : 0.0f, 0});
      return;
    case SDL_MOUSEMOTION:
      if (ForwardedMouse(e.motion.which)) return;
      QueueControl({InputDevice::Mouse, InputControl::kMousePosition},
                   {static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)});
      QueueControl({InputDevice::Mouse, InputControl::kMouseDelta},
                   {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)}, true);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ForwardedMouse(e.button.which)) return;
      std::uint16_t index = 0;
      // SDL counts left, middle, right from 1, while the controls here run left, right, middle
      // from 0. Any other button is dropped.
      switch (e.button.button) {
        case SDL_BUTTON_LEFT: index = InputControl::kMouseLeft; break;
        case SDL_BUTTON_RIGHT: index = InputControl::kMouseRight; break;
        case SDL_BUTTON_MIDDLE: index = InputControl::kMouseMiddle; break;
        case SDL_BUTTON_X1: index = InputControl::kMouseBack; break;
        case SDL_BUTTON_X2: index = InputControl::kMouseForward; break;
        default: return;
      }
      // Queued ahead of the button, so a click listener reads the position of the click.
      QueueControl({InputDevice::Mouse, InputControl::kMousePosition},
                   {static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)});
      QueueControl({InputDevice::Mouse, index}, {e.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f, 0});
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (ForwardedMouse(e.wheel.which)) return;
      // SDL reports flipped wheels with opposite signs; multiplying by -1 undoes that.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      QueueControl({InputDevice::Mouse, InputControl::kMouseScroll},
                   {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip}, true);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      // Only a finger going down asks for a new slot; an event left without one is dropped.
      const int slot = fingerSlots.Find(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) return;
      const float width = static_cast<float>(Screen::width());
      Pending p;
      p.kind = e.type == SDL_FINGERDOWN ? Pending::Kind::TouchDown
               : e.type == SDL_FINGERUP ? Pending::Kind::TouchUp
                                        : Pending::Kind::TouchMove;
      p.finger = slot;
      // SDL gives touch positions as 0..1 fractions from the top: y 0.25 on a height of 1080
      // becomes 810 from the bottom.
      p.value = {e.tfinger.x * width, (1.0f - e.tfinger.y) * height};
      p.delta = {e.tfinger.dx * width, -e.tfinger.dy * height};
      Queue(p);
      // A new finger may get this slot while the lift is still queued; queue order ends the old
      // touch first.
      if (e.type == SDL_FINGERUP) fingerSlots.Release(slot);
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button >= kGamepadButtonCount) return;
      QueueControl({InputDevice::Gamepad, e.cbutton.button}, {e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f, 0});
      return;
    case SDL_CONTROLLERAXISMOTION: {
      const int axis = e.caxis.axis;
      if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
      padAxes[static_cast<size_t>(axis)] = AxisValue(e.caxis.value);
      // Relies on SDL's axis order: left x and y, right x and y, then the triggers.
      if (axis <= SDL_CONTROLLER_AXIS_LEFTY)
        QueueStick(0);
      else if (axis <= SDL_CONTROLLER_AXIS_RIGHTY)
        QueueStick(1);
      else
        QueueControl({InputDevice::Gamepad, axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? InputControl::kLeftTrigger
                                                                                    : InputControl::kRightTrigger},
                     {std::max(0.0f, padAxes[static_cast<size_t>(axis)]), 0});
      return;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // Opening needs SDL's controller subsystem; synthetic events in tests come without it.
      if (const SdlLibrary* sdl = SdlLibrary::IfLoaded(); sdl && sdl->WasInit(SDL_INIT_GAMECONTROLLER)) {
        if (SDL_GameController* c = sdl->GameControllerOpen(e.cdevice.which))
          controllers.push_back(c);
        else
          Log::Warning(Format("input: game controller {0} could not be opened: {1}", e.cdevice.which, sdl->GetError()));
      }
      return;
    // Here SDL's `which` is an instance id, whereas in the added event it is a device index, hence
    // the lookup.
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const SdlLibrary* sdl = SdlLibrary::IfLoaded(); sdl && sdl->WasInit(SDL_INIT_GAMECONTROLLER))
        if (SDL_GameController* c = sdl->GameControllerFromInstanceID(e.cdevice.which)) {
          // Forgotten before it is closed, so the destructor doesn't close it a second time.
          controllers.erase(std::remove(controllers.begin(), controllers.end(), static_cast<void*>(c)), controllers.end());
          sdl->GameControllerClose(c);
        }
      return;
    default: return;
  }
}

}  // namespace quorb::platform
