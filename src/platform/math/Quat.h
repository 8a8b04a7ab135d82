/*
 * Builds, combines and applies rotations. AngleAxis is the base of Euler, EulerAngles takes the
 * angles back out, and in a product the right-hand rotation acts first. Multiplying and rotating
 * assume unit length and do not restore it, so a long chain of products drifts by rounding and
 * needs Normalized; Inverse, Angle and EulerAngles allow for other lengths themselves.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vec3.h"

namespace quorb::platform {

// Unit quaternion. World axes: x right, y up, z away from the viewer. A positive angle about +y
// turns +z towards +x; Euler angles are in degrees and apply z first, then x, then y.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat Identity() { return {0, 0, 0, 1}; }

  static Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about +y gives (0, 0.707, 0, 0.707).
    const float h = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  static Quat Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
  }
  static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

  // Rotation whose forward (+z) points along `forward` and whose up is as close to `up` as possible.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up()) {
    Vec3 f = forward.Normalized();
    // A direction of no length normalizes to zero and names no rotation.
    if (f.SqrMagnitude() < 1e-12f) return Identity();
    Vec3 r = Vec3::Cross(up, f);
    // With `up` parallel to the view direction the cross product vanishes. World up stands in, or
    // world right when the direction is itself nearly vertical: looking along (0, 1, 0) gives r =
    // (0, 0, 1).
    if (r.SqrMagnitude() < 1e-12f) r = Vec3::Cross(std::fabs(f.y) < 0.99f ? Vec3::Up() : Vec3::Right(), f);
    r = r.Normalized();
    // f and r are perpendicular unit vectors, so u has unit length already.
    const Vec3 u = Vec3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch solves first for a component that is not small, since s is four times that
    // component and divides the others. No rotation has trace 3, so s = 4 and w = 1; a half turn
    // about y has trace -1 and goes to the m11 branch, where s = 4 and y = 1.
    if (trace > 0) {
      const float s = std::sqrt(trace + 1.0f) * 2;
      q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
      const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
      q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
      const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
      q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
      const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
      q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
  }

  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vec3 operator*(Vec3 v) const {
    const Vec3 q{x, y, z};
    // Equals q * v * conjugate(q) for a unit quaternion, with fewer multiplications. For 90
    // degrees about +y and v = (0, 0, 1), t is (1.414, 0, 0); t * w adds (1, 0, 0) and the last
    // cross product (0, 0, -1), which leaves (1, 0, 0).
    const Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
  }
  constexpr bool operator==(const Quat&) const = default;

  // Equals the inverse only at unit length; Inverse also divides by the squared length.
  constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }
  Quat Inverse() const {
    const float n = x * x + y * y + z * z + w * w;
    return n > 0 ? Quat{-x / n, -y / n, -z / n, w / n} : Identity();
  }
  Quat Normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    return n > 1e-12f ? Quat{x / n, y / n, z / n, w / n} : Identity();
  }
  static constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value. Rounding can lift d above 1, where
    // acos gives NaN, so the next line returns 0 there.
    const float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
  }
  static Quat Slerp(Quat a, Quat b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // At a small angle sin(th) nears zero and the division below loses precision. Rotations less
    // than about 3.6 degrees apart are blended linearly and normalized instead.
    if (d > 0.9995f) {
      return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
          .Normalized();
    }
    const float th = std::acos(d);
    const float s = std::sin(th);
    const float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  }
  // Euler angles in degrees (inverse of Euler), each in [0, 360).
  Vec3 EulerAngles() const {
    const Quat q = Normalized();
    // Rotation matrix entries needed for the z-x-y order.
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    // In this order -m12 is the sine of the x angle; the clamp keeps rounding from pushing asin
    // out of its domain.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) < 0.9999f) {
      ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
      ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
      // With x within about 0.8 degrees of straight up or down, y and z turn about the same axis
      // and cannot be told apart. The whole turn goes to y and z is 0, so the angles may differ
      // from those given to Euler though the rotation is nearly the same.
      ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
      ez = 0;
    }
    auto wrap = [](float rad) {
      float d = rad * Mathf::Rad2Deg;
      d = std::fmod(d, 360.0f);
      // Negative angles move up by a full turn: -30 becomes 330.
      return d < 0 ? d + 360.0f : d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
  }
};

}  // namespace quorb::platform
