#pragma once
#include <cstdint>

namespace quorb::platform {

// Gamepad buttons by position (South is A on an Xbox pad, Cross on a PlayStation pad), in the
// order SDL's game controller API numbers them.
enum class GamepadButton : std::uint8_t {
  South, East, West, North, Select, System, Start, LeftStickPress, RightStickPress,
  LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
};

inline constexpr int kGamepadButtonCount = 15;

}  // namespace quorb::platform
