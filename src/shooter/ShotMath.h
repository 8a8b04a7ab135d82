#pragma once
// Small geometry helpers of the shooter: rotations between directions and aim angles.
#include <cmath>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace quorb {

struct ShotMath {
  // The shortest rotation that turns direction `from` into direction `to`.
  static platform::Quat FromToRotation(platform::Vec3 from, platform::Vec3 to) {
    const platform::Vec3 a = from.Normalized();
    const platform::Vec3 b = to.Normalized();
    if (a.SqrMagnitude() < 1e-12f || b.SqrMagnitude() < 1e-12f) return platform::Quat::Identity();
    const float d = platform::Vec3::Dot(a, b);
    if (d > 0.999999f) return platform::Quat::Identity();
    if (d < -0.999999f) {
      platform::Vec3 axis = platform::Vec3::Cross(platform::Vec3::Right(), a);
      if (axis.SqrMagnitude() < 1e-6f) axis = platform::Vec3::Cross(platform::Vec3::Up(), a);
      return platform::Quat::AngleAxis(180, axis.Normalized());
    }
    const platform::Vec3 axis = platform::Vec3::Cross(a, b).Normalized();
    return platform::Quat::AngleAxis(std::acos(d) * 57.29577951308232f, axis);
  }

  // atan2(x, y) in degrees, brought into 0 … 360.
  static float FindDegree(float x, float y) {
    float value = static_cast<float>(std::atan2(x, y) * 57.29577951308232);
    if (value < 0) value += 360;
    return value;
  }
};

}  // namespace quorb
