#pragma once
// Keyboard, mouse, touch and gamepad input from SDL events, as per-frame states and as the
// events of enabled action maps.
//
// SDL events are queued as they arrive and applied in order in the frame's input phase, so a
// key pressed and released between two frames still gives one GetKeyDown and one GetKeyUp,
// and action listeners run on the frame thread at a fixed moment. Screen positions are pixels
// with the origin at the bottom left and y up, the UI's convention.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/events/Event.h"
#include "platform/input/FingerSlots.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputControl.h"
#include "platform/input/InputDeviceState.h"
#include "platform/input/Key.h"
#include "platform/input/QueuedInput.h"
#include "platform/input/Touch.h"
#include "platform/math/Vec2.h"
#include "platform/scene/EngineSystem.h"

union SDL_Event;

namespace quorb::platform {

class Engine;
class InputActionMap;

class InputSystem : public EngineSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The most recently created input system that still lives.
  static InputSystem* Current();

  // Keys (repeats ignored), mouse buttons, motion and wheel, touches, game controller buttons
  // and axes, controllers coming and going. Mouse events that SDL makes up from touches (and
  // touches made up from the mouse) are dropped.
  void HandleSdlEvent(const SDL_Event& event);
  // Queues a new value for one control, as a device event would (tools and tests). With
  // `additive` the value adds to the current one (deltas).
  void QueueControl(InputControl control, Vec2 value, bool additive = false);
  // Queues an input of a recording as it was queued then (not raised as onInputQueued again).
  void QueueRecorded(const QueuedInput& input) { queue.push_back(input); }

  // Raised for every input as it is queued, from a device or from code (a recorder listens).
  Event<InputSystem, const QueuedInput&> onInputQueued{"onInputQueued"};

  // Begins the frame: per-frame edges and deltas go back to zero, then the queued events apply.
  void OnInput() override;

  std::uint64_t frame() const { return frameNumber; }
  double time() const { return frameTime; }
  const InputDeviceState& state() const { return devices; }

  // [SECTION] Per-frame queries
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  bool anyKeyDown() const { return anyKeyDownFrame == frameNumber && frameNumber != 0; }
  // 0 left, 1 right, 2 middle, 3 forward, 4 back.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mousePosition() const;
  Vec2 mouseScrollDelta() const;
  bool GetGamepadButton(GamepadButton button) const;
  bool GetGamepadButtonDown(GamepadButton button) const;
  bool GetGamepadButtonUp(GamepadButton button) const;
  // Fingers on the screen this frame, including those lifted during it.
  int touchCount() const { return static_cast<int>(touchList.size()); }
  Touch GetTouch(int index) const;

 private:
  friend class InputActionMap;
  void Register(InputActionMap* map);
  void Unregister(InputActionMap* map);

  using Pending = QueuedInput;
  struct Edge {
    std::uint64_t down = 0, up = 0;
  };

  void Queue(const Pending& p);
  void Apply(InputControl control, Vec2 value, bool additive);
  void ApplyTouch(const Pending& p);
  Edge* EdgeOf(InputControl control);
  const Edge* EdgeOf(InputControl control) const;
  void QueueStick(int stick);

  Engine* engine;
  InputSystem* previous = nullptr;
  std::uint64_t frameNumber = 0;
  double frameTime = 0;
  InputDeviceState devices;

  std::vector<Pending> queue, processing;
  std::vector<InputActionMap*> maps, mapsSnapshot;

  std::array<Edge, kKeyCount> keyEdges{};
  std::array<Edge, InputControl::kMouseButtonCount> mouseEdges{};
  std::array<Edge, kGamepadButtonCount> padEdges{};
  std::uint64_t anyKeyDownFrame = 0;

  static constexpr int kTouchSlots = 10;
  std::vector<Touch> touchList;  // capacity kTouchSlots, kept
  int primaryFinger = -1;
  FingerSlots<kTouchSlots> fingerSlots;

  std::array<float, 6> padAxes{};  // raw SDL axes: left x, left y, right x, right y, triggers
  std::vector<void*> controllers;  // opened SDL game controllers
};

}  // namespace quorb::platform
