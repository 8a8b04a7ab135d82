#pragma once
#include <string>
#include <vector>

#include "platform/input/InputControl.h"

namespace quorb::platform {

// A named set of devices that play together ("Keyboard&Mouse", "Gamepad", "Touch"); bindings
// name the schemes they belong to by `bindingGroup`.
struct InputControlScheme {
  std::string name;
  std::string bindingGroup;  // usually the same as the name
  std::vector<InputDevice> requiredDevices;
};

}  // namespace quorb::platform
