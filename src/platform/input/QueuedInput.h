#pragma once
#include <cstdint>

#include "platform/input/InputControl.h"
#include "platform/math/Vec2.h"

namespace quorb::platform {

// One input as the input system queues it for the next input phase: a new value of a control,
// or a finger going down, moving or up. A recording of these, given back in the same frames,
// replays a run exactly.
struct QueuedInput {
  enum class Kind : std::uint8_t { Control, TouchDown, TouchMove, TouchUp } kind = Kind::Control;
  InputControl control;
  Vec2 value;
  Vec2 delta;
  bool additive = false;
  int finger = 0;
};

}  // namespace quorb::platform
