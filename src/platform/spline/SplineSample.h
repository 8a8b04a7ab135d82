#pragma once
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace quorb::platform {

// One place on a track, in world space.
struct SplineSample {
  Vec3 position{};
  Vec3 tangent = Vec3::Forward();  // unit, direction of travel
  Vec3 up = Vec3::Up();            // unit, perpendicular to the tangent
  double percent = 0;              // 0 at the track start, 1 at its end (fraction of the length)
  double distance = 0;             // world units from the track start

  // Forward along the track, up as above.
  Quat rotation() const;
};

}  // namespace quorb::platform
