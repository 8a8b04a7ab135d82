#pragma once
#include <cstdint>

#include "platform/math/Vec2.h"

namespace quorb::platform {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

// One finger on the screen during this frame. Positions are screen pixels with the origin at
// the bottom left, y up.
struct Touch {
  int fingerId = 0;  // small number, stable while the finger stays down
  Vec2 position;
  Vec2 deltaPosition;  // movement during this frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace quorb::platform
