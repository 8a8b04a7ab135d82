/*
 * Three-component value arithmetic, without shared state. Lengths build on SqrMagnitude, and
 * Normalized, Distance and MoveTowards in turn on Magnitude; vectors too short to have a direction
 * are handled there rather than divided by zero.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"

namespace quorb::platform {

// A point or direction in world units.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Down() { return {0, -1, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Left() { return {-1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Back() { return {0, 0, -1}; }

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Exact comparison by component: values that differ only by rounding are unequal.
  constexpr bool operator==(const Vec3&) const = default;
  // There is no range check: 0 is x, 1 is y, and any other index lands on z.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  // Saves the square root where lengths are only compared; the limit must then be squared too.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vec3 Normalized() const {
    const float m = Magnitude();
    // A vector too short to have a direction gives zero, not a unit vector, so callers that need a
    // direction must test for it, as Quat::LookRotation does.
    return m > 1e-8f ? *this / m : Vec3{};
  }

  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: Cross(Up(), Forward()) is Right(), and swapping the two negates it.
  // Parallel inputs give zero.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
  // Holds t in 0 to 1, so the result stays between a and b.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float m = d.Magnitude();
    // Returns the target exactly once it is within reach, and the second test keeps a tiny m out
    // of the division. With maxDelta 4 towards (10, 0, 0), (0, 0, 0) moves to (4, 0, 0), while (8,
    // 0, 0) arrives.
    if (m <= maxDelta || m < 1e-8f) return target;
    return current + d / m * maxDelta;
  }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace quorb::platform
