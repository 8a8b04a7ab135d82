#pragma once
#include "platform/math/Vec3.h"

namespace quorb::platform {

// One point where two colliders touch, seen from the collider that receives it.
struct ContactPoint {
  Vec3 point;            // on the other collider's surface
  Vec3 normal;           // unit length, from the other collider towards this one
  float separation = 0;  // negative while the two overlap
};

}  // namespace quorb::platform
