#pragma once
// A named input the game listens to, fed by its bindings.
//
//   Button      — started when a bound control begins to move, performed when it reaches
//                 `pressPoint`, canceled when it is back at rest (a key: started and
//                 performed on the press, canceled on the release).
//   Value       — started when it leaves zero, performed on every change while non-zero,
//                 canceled when it returns to zero.
//   PassThrough — performed on every change, zero included.
// With several bindings the one moved furthest from rest wins. Events go out in the frame's
// input phase, in the order the device events came in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/input/InputActionContext.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputProcessor.h"

namespace quorb::platform {

class InputActionMap;
class InputDeviceState;

enum class InputActionType : std::uint8_t { Button, Value, PassThrough };

class InputAction {
 public:
  using CallbackContext = InputActionContext;

  InputAction(InputActionMap& map, std::string name, InputActionType type, std::string expectedControlType);
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  using PhaseEvent = Event<InputAction, const InputActionContext&>;
  PhaseEvent started{"started"};
  PhaseEvent performed{"performed"};
  PhaseEvent canceled{"canceled"};

  // Actuation at which a button counts as pressed; it counts as released below 75 % of it.
  float pressPoint = 0.5f;

  const std::string& name() const { return actionName; }
  InputActionType type() const { return actionType; }
  const std::string& expectedControlType() const { return controlType; }  // "Button", "Vector2", ...
  InputActionMap& actionMap() const { return *map; }

  // [SECTION] Bindings
  class BindingSyntax {
   public:
    BindingSyntax& WithGroups(std::string_view groups);
    BindingSyntax& WithProcessors(std::string_view processors);

   private:
    friend class InputAction;
    BindingSyntax(InputAction& a, std::size_t i) : action(&a), index(i) {}
    InputAction* action;
    std::size_t index;
  };
  class CompositeSyntax {
   public:
    // Adds a part ("up", "down", "left", "right") bound to a control path.
    CompositeSyntax& With(std::string_view part, std::string_view path, std::string_view groups = {});

   private:
    friend class InputAction;
    CompositeSyntax(InputAction& a, std::size_t i) : action(&a), index(i) {}
    InputAction* action;
    std::size_t index;
  };

  // A binding to one control path, e.g. "<Keyboard>/space", in the given scheme groups.
  BindingSyntax AddBinding(std::string_view path, std::string_view groups = {}, std::string_view processors = {});
  // A composite: "2DVector" (or "Dpad"), optionally with a mode: "2DVector(mode=2)" where 0 is
  // digital and normalised (the default), 1 digital, 2 analog.
  CompositeSyntax AddCompositeBinding(std::string_view composite, std::string_view processors = {});
  // Processors applied to the action's value after the binding's own.
  void SetProcessors(std::string_view processors);
  const std::vector<InputBinding>& bindings() const { return bindingList; }

  // [SECTION] State
  bool enabled() const;
  InputActionPhase phase() const { return currentPhase; }
  template <typename T>
  T ReadValue() const {
    InputActionContext c;
    c.value = currentValue;
    return c.ReadValue<T>();
  }
  bool IsPressed() const { return pressed; }
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  bool WasPerformedThisFrame() const;
  bool triggered() const { return WasPerformedThisFrame(); }

 private:
  friend class InputActionMap;
  bool DependsOn(InputControl changed) const;
  void Evaluate(const InputDeviceState& state, InputControl changed, std::uint64_t frame, double time);
  // Back to rest (disable); canceled goes out when it was under way.
  void Reset(double time);
  Vec2 ReadBinding(const InputBinding& binding, const InputDeviceState& state, std::string_view mask, bool& used) const;
  void Raise(PhaseEvent& e, InputActionPhase phase, InputControl control, double time);

  InputActionMap* map;
  std::string actionName;
  InputActionType actionType;
  std::string controlType;
  std::vector<InputBinding> bindingList;
  std::vector<InputProcessor> processors;

  InputActionPhase currentPhase = InputActionPhase::Waiting;
  Vec2 currentValue;
  bool pressed = false;
  std::uint64_t pressedFrame = 0, releasedFrame = 0, performedFrame = 0;
};

}  // namespace quorb::platform
