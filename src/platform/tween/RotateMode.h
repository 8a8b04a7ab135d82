#pragma once
#include <cstdint>

namespace quorb::platform {

// Fast: the shortest way from the current rotation to the target (quaternion slerp).
// FastBeyond360: the Euler angles themselves are tweened, so (0, 360, 0) is one full turn.
// Relative rotations always tween the Euler angles.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

}  // namespace quorb::platform
