#pragma once
#include <cstdint>

namespace quorb::platform {

// How a looping tween starts its next cycle: from the start again, or back the way it came.
enum class LoopType : std::uint8_t { Restart, Yoyo };

}  // namespace quorb::platform
