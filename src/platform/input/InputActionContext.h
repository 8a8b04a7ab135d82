#pragma once
#include <cmath>
#include <cstdint>

#include "platform/input/InputControl.h"
#include "platform/math/Vec2.h"

namespace quorb::platform {

class InputAction;

enum class InputActionPhase : std::uint8_t { Disabled, Waiting, Started, Performed, Canceled };

// What an action's started / performed / canceled listeners are told.
struct InputActionContext {
  InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  Vec2 value;             // the action's value (buttons and axes in x)
  InputControl control;   // the control that changed
  double time = 0;        // real time of the frame, seconds

  bool started() const { return phase == InputActionPhase::Started; }
  bool performed() const { return phase == InputActionPhase::Performed; }
  bool canceled() const { return phase == InputActionPhase::Canceled; }

  template <typename T>
  T ReadValue() const;
};

template <>
inline float InputActionContext::ReadValue<float>() const {
  return value.y == 0 ? value.x : value.Length();
}
template <>
inline Vec2 InputActionContext::ReadValue<Vec2>() const {
  return value;
}
template <>
inline bool InputActionContext::ReadValue<bool>() const {
  return value.x != 0 || value.y != 0;
}

}  // namespace quorb::platform
