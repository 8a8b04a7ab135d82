/*
 * Turns device state into an action's value and its started, performed and canceled events. Paths
 * are parsed once, when a binding is added; one that fails to parse is logged and kept, but not
 * read. Evaluate reads the bindings that the map's mask lets through, takes the one with the
 * greatest length, applies the action's processors and then moves the phase on by action type,
 * raising events as it goes. It also stores frame numbers, which the per-frame queries compare
 * with the input system's current frame.
 */
#include "platform/input/InputAction.h"

#include <cctype>

#include "platform/input/InputActionMap.h"
#include "platform/input/InputControlPath.h"
#include "platform/input/InputDeviceState.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Format.h"
#include "platform/log/Log.h"

namespace quorb::platform {
namespace {

bool Resolve(std::string_view path, InputControl& control) {
  if (InputControlPath::Parse(path, control)) return true;
  Log::Warning(Format("input: unknown control path \"{0}\" (the binding stays inactive)", std::string(path)));
  return false;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: std::tolower is undefined for negative values, which a plain char can hold.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::uint64_t CurrentFrame() {
  const InputSystem* s = InputSystem::Current();
  return s ? s->frame() : 0;
}

}  // namespace

// Compares whole entries between semicolons, with case and spaces significant: "Keyboard;Gamepad"
// contains "Gamepad" but not "Game". An empty list counts as one empty entry, so it matches no
// named group.
bool InputBinding::GroupsContain(std::string_view groups, std::string_view group) {
  std::size_t start = 0;
  while (start <= groups.size()) {
    const std::size_t end = groups.find(';', start);
    if (groups.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == group) return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

InputAction::InputAction(InputActionMap& m, std::string n, InputActionType t, std::string expected)
    : map(&m), actionName(std::move(n)), actionType(t), controlType(std::move(expected)) {}

// [SECTION] Bindings

InputAction::BindingSyntax& InputAction::BindingSyntax::WithGroups(std::string_view groups) {
  // The binding is reached by index, since adding another binding may reallocate the list and
  // would leave a stored pointer dangling.
  action->bindingList[index].groups.assign(groups);
  return *this;
}

InputAction::BindingSyntax& InputAction::BindingSyntax::WithProcessors(std::string_view text) {
  InputProcessor::ParseList(text, action->bindingList[index].processors);
  return *this;
}

InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string_view part, std::string_view path,
                                                                 std::string_view groups) {
  InputBinding::Part p;
  p.name.assign(part);
  p.path.assign(path);
  p.groups.assign(groups);
  p.resolved = Resolve(path, p.control);
  // An unexpected name only brings a warning. The part is still stored, but ReadBinding finds no
  // direction for it and drops its value.
  if (!EqualsIgnoreCase(part, "up") && !EqualsIgnoreCase(part, "down") && !EqualsIgnoreCase(part, "left") &&
      !EqualsIgnoreCase(part, "right"))
    Log::Warning(Format("input: composite part \"{0}\" of action \"{1}\" is not up/down/left/right", std::string(part),
                        action->actionName));
  action->bindingList[index].parts.push_back(std::move(p));
  return *this;
}

InputAction::BindingSyntax InputAction::AddBinding(std::string_view path, std::string_view groups,
                                                   std::string_view processorText) {
  InputBinding b;
  b.path.assign(path);
  b.groups.assign(groups);
  b.resolved = Resolve(path, b.control);
  InputProcessor::ParseList(processorText, b.processors);
  bindingList.push_back(std::move(b));
  return BindingSyntax(*this, bindingList.size() - 1);
}

InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string_view composite, std::string_view processorText) {
  InputBinding b;
  b.isComposite = true;
  const std::size_t open = composite.find('(');
  // Without a parenthesis `open` is npos, and substr then yields the whole text as the kind.
  const std::string_view kind = composite.substr(0, open);
  b.path.assign(kind);
  if (open != std::string_view::npos) {
    const std::size_t m = composite.find("mode=", open);
    // In "2DVector(mode=2)" `m` is 9, so the digit is at index 14. Just that one character is
    // read, and anything but '1' or '2' gives the normalised digital mode.
    if (m != std::string_view::npos && m + 5 < composite.size()) {
      const char c = composite[m + 5];
      b.mode = c == '1' ? InputBinding::CompositeMode::Digital
               : c == '2' ? InputBinding::CompositeMode::Analog
                          : InputBinding::CompositeMode::DigitalNormalized;
    }
  }
  b.resolved = EqualsIgnoreCase(kind, "2DVector") || EqualsIgnoreCase(kind, "Dpad");
  if (!b.resolved)
    Log::Warning(Format("input: unknown composite \"{0}\" (the binding stays inactive)", std::string(kind)));
  InputProcessor::ParseList(processorText, b.processors);
  bindingList.push_back(std::move(b));
  return CompositeSyntax(*this, bindingList.size() - 1);
}

void InputAction::SetProcessors(std::string_view text) {
  processors.clear();
  InputProcessor::ParseList(text, processors);
}

// [SECTION] State

bool InputAction::enabled() const { return map->enabled(); }

bool InputAction::WasPressedThisFrame() const {
  const std::uint64_t f = CurrentFrame();
  // The stored frames start at 0, and CurrentFrame gives 0 when no input system runs. Without the
  // test for 0, an action that was never pressed would then report a press.
  return f != 0 && pressedFrame == f;
}

bool InputAction::WasReleasedThisFrame() const {
  const std::uint64_t f = CurrentFrame();
  return f != 0 && releasedFrame == f;
}

bool InputAction::WasPerformedThisFrame() const {
  const std::uint64_t f = CurrentFrame();
  return f != 0 && performedFrame == f;
}

// Tells whether a changed control can affect this action. The binding mask is not consulted here,
// so a masked-out binding also counts; Evaluate applies the mask later.
bool InputAction::DependsOn(InputControl changed) const {
  for (const InputBinding& b : bindingList) {
    if (b.isComposite) {
      for (const InputBinding::Part& p : b.parts)
        if (p.resolved && InputDeviceState::DependsOn(p.control, changed)) return true;
    } else if (b.resolved && InputDeviceState::DependsOn(b.control, changed)) {
      return true;
    }
  }
  return false;
}

// Gives one binding's value after its own processors. `used` separates a binding that was read and
// is at rest from one that is unresolved or masked out, as both can yield zero.
Vec2 InputAction::ReadBinding(const InputBinding& b, const InputDeviceState& state, std::string_view mask,
                              bool& used) const {
  used = false;
  if (!b.resolved) return {};
  Vec2 v;
  if (!b.isComposite) {
    if (!mask.empty() && !InputBinding::GroupsContain(b.groups, mask)) return {};
    used = true;
    v = state.Read(b.control);
  } else {
    float up = 0, down = 0, left = 0, right = 0;
    for (const InputBinding::Part& p : b.parts) {
      // A composite is masked part by part, so one composite can hold keys from several groups and
      // use just the matching ones.
      if (!p.resolved || (!mask.empty() && !InputBinding::GroupsContain(p.groups, mask))) continue;
      used = true;
      float x = state.Read(p.control).Length();
      // In the digital modes a part is fully on or off: with the default pressPoint of 0.5, 0.6
      // becomes 1 and 0.4 becomes 0.
      if (b.mode != InputBinding::CompositeMode::Analog) x = x >= pressPoint ? 1.0f : 0.0f;
      float* slot = EqualsIgnoreCase(p.name, "up")     ? &up
                    : EqualsIgnoreCase(p.name, "down") ? &down
                    : EqualsIgnoreCase(p.name, "left") ? &left
                    : EqualsIgnoreCase(p.name, "right") ? &right
                                                        : nullptr;
      // Two parts for the same direction do not add up; the stronger one counts, so a direction
      // held on two keys stays at 1.
      if (slot && x > *slot) *slot = x;
    }
    // Opposite directions cancel out: left and right both at 1 give x = 0.
    v = {right - left, up - down};
    if (b.mode == InputBinding::CompositeMode::DigitalNormalized) {
      const float m = v.Length();
      // Up and right together give (1, 1) with length 1.41, scaled here to about (0.71, 0.71) so
      // that a diagonal is no stronger than a straight direction. The test above avoids dividing
      // by zero when nothing is held.
      if (m > 0) v = v / m;
    }
  }
  for (const InputProcessor& p : b.processors) v = p.Apply(v);
  return v;
}

void InputAction::Raise(PhaseEvent& e, InputActionPhase phase, InputControl control, double time) {
  InputActionContext c;
  c.action = this;
  c.phase = phase;
  c.value = currentValue;
  c.control = control;
  c.time = time;
  e.Raise(c);
}

// Runs the whole step for one changed control: choose the value, store it, then raise what the
// change calls for. `changed` is only passed on to listeners; the value comes from reading the
// bindings afresh.
void InputAction::Evaluate(const InputDeviceState& state, InputControl changed, std::uint64_t frame, double time) {
  const std::string_view mask = map->bindingMask();
  Vec2 best;
  float actuation = 0;
  for (const InputBinding& b : bindingList) {
    bool used = false;
    const Vec2 v = ReadBinding(b, state, mask, used);
    const float a = v.Length();
    // The comparison is strict, so on a tie the binding added first wins. Lengths are compared
    // after each binding's own processors but before the action's.
    if (used && a > actuation) {
      actuation = a;
      best = v;
    }
  }
  for (const InputProcessor& p : processors) best = p.Apply(best);
  // Measured again because the action's processors may have changed the length, and the thresholds
  // below apply to the final value.
  actuation = best.Length();
  const Vec2 previous = currentValue;
  // Must be stored before any event goes out, since Raise copies currentValue into the context.
  currentValue = best;

  switch (actionType) {
    case InputActionType::Button:
      // With pressPoint at 0.5, a trigger read as 0.3, 0.6, 0.4, 0.3, 0 is started at 0.3,
      // performed at 0.6, still pressed at 0.4, released at 0.3 (below 0.375) and canceled at 0. A
      // key going straight from 0 to 1 raises started and performed in the same call.
      if (currentPhase == InputActionPhase::Waiting && actuation > 0) {
        currentPhase = InputActionPhase::Started;
        Raise(started, InputActionPhase::Started, changed, time);
      }
      if (!pressed && actuation >= pressPoint) {
        pressed = true;
        pressedFrame = performedFrame = frame;
        currentPhase = InputActionPhase::Performed;
        Raise(performed, InputActionPhase::Performed, changed, time);
      } else if (pressed && actuation < pressPoint * 0.75f) {
        pressed = false;
        releasedFrame = frame;
      }
      if (actuation == 0 && currentPhase != InputActionPhase::Waiting) {
        pressed = false;
        currentPhase = InputActionPhase::Waiting;
        Raise(canceled, InputActionPhase::Canceled, changed, time);
      }
      break;
    case InputActionType::Value:
      if (actuation > 0) {
        const bool starting = currentPhase == InputActionPhase::Waiting;
        if (starting) Raise(started, InputActionPhase::Started, changed, time);
        // A value held still stays silent: (0.5, 0) read twice in a row is performed once.
        if (starting || !(best == previous)) {
          currentPhase = InputActionPhase::Performed;
          performedFrame = frame;
          Raise(performed, InputActionPhase::Performed, changed, time);
        }
      } else if (currentPhase != InputActionPhase::Waiting) {
        currentPhase = InputActionPhase::Waiting;
        Raise(canceled, InputActionPhase::Canceled, changed, time);
      }
      // Here pressed follows pressPoint directly, without the 75 % margin a button has.
      pressed = actuation >= pressPoint;
      break;
    case InputActionType::PassThrough:
      // The phase does not return to Waiting from here, even at zero, so for this type canceled
      // comes only from Reset.
      if (!(best == previous)) {
        currentPhase = InputActionPhase::Performed;
        performedFrame = frame;
        Raise(performed, InputActionPhase::Performed, changed, time);
      }
      pressed = actuation >= pressPoint;
      break;
  }
}

void InputAction::Reset(double time) {
  // Must be read before the phase is overwritten below. The state is cleared before the event, so
  // listeners to canceled see a zero value and an action at rest; an action already at rest raises
  // nothing.
  const bool underWay = currentPhase != InputActionPhase::Waiting;
  currentValue = {};
  pressed = false;
  currentPhase = InputActionPhase::Waiting;
  if (underWay) Raise(canceled, InputActionPhase::Canceled, {}, time);
}

}  // namespace quorb::platform
