#pragma once
#include "platform/math/Vec3.h"

namespace quorb::platform {

// A half-line: origin and unit direction, in world units.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace quorb::platform
