/*
 * Stateless float functions and the angle constants that the vector and quaternion types build on.
 * Lerp and InverseLerp hold their fraction in 0 to 1, while LerpUnclamped extrapolates.
 */
#pragma once
// Scalar helpers shared by the whole seam (clamp, lerp, angles).
#include <algorithm>
#include <cmath>

namespace quorb::platform::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero. The ends may run downwards: InverseLerp(10, 0,
// 2.5) is 0.75.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Within reach the target itself is returned, so the value never overshoots or jitters around
  // it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b, float tolerance = 1e-5f) {
  // Absolute tolerance up to magnitude 1, relative above: near 1000 the default allows about 0.01.
  return std::fabs(a - b) <= tolerance * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
// Wraps an angle in degrees into [-180, 180).
inline float WrapAngle(float degrees) {
  // fmod keeps the sign of its input, so negatives need the extra turn: -190 gives -10, then 350,
  // then 170.
  float a = std::fmod(degrees + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}

}  // namespace quorb::platform::Mathf
