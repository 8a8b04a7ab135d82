#include "platform/spline/SplineSample.h"

#include <cmath>

namespace quorb::platform {

// The tangent and up of a sample are unit and perpendicular, so they and their cross product
// are the rotation's columns as they stand: the quaternion comes straight from that matrix,
// without LookRotation's normalising. A frame that is not orthonormal goes the general way.
Quat SplineSample::rotation() const {
  const Vec3 f = tangent, u = up;
  constexpr float kSlack = 1e-5f;
  if (std::fabs(f.SqrMagnitude() - 1) > kSlack || std::fabs(u.SqrMagnitude() - 1) > kSlack ||
      std::fabs(Vec3::Dot(f, u)) > kSlack)
    return Quat::LookRotation(f, u);
  const Vec3 r = Vec3::Cross(u, f);
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2, k = 1 / s;
    q = {(m21 - m12) * k, (m02 - m20) * k, (m10 - m01) * k, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2, k = 1 / s;
    q = {0.25f * s, (m01 + m10) * k, (m02 + m20) * k, (m21 - m12) * k};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2, k = 1 / s;
    q = {(m01 + m10) * k, 0.25f * s, (m12 + m21) * k, (m02 - m20) * k};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2, k = 1 / s;
    q = {(m02 + m20) * k, (m12 + m21) * k, 0.25f * s, (m10 - m01) * k};
  }
  // Within a few float steps of unit already; one Newton step on 1/|q| makes it unit.
  const float c = 1.5f - 0.5f * Quat::Dot(q, q);
  return {q.x * c, q.y * c, q.z * c, q.w * c};
}

}  // namespace quorb::platform
