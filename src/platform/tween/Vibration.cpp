#include "platform/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace quorb::platform {
namespace {

int Swings(int vibrato, float duration) {
  const float n = static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.0f);
  return std::max(2, static_cast<int>(n));
}

// A repeatable uniform value in 0 … 1 for (seed, i): no state, so a shake can be evaluated at
// any time without storing its jump points.
float Hash01(std::uint32_t seed, std::uint32_t i) {
  std::uint32_t x = seed ^ (i * 0x9E3779B9u);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t, int channels) {
  TweenValue r;
  for (int i = 0; i < channels; ++i) r[i] = a[i] + (b[i] - a[i]) * t;
  return r;
}

// Swing k of a punch: the first goes all the way out, odd ones come back (scaled by the
// elasticity), the last one rests; strength falls linearly from swing to swing.
TweenValue PunchPoint(const TweenValue& punch, int channels, float elasticity, int k, int n) {
  TweenValue p;
  if (k >= n - 1) return p;
  const float strength = 1.0f - static_cast<float>(k) / static_cast<float>(n);
  const float scale = k == 0 ? 1.0f : (k % 2 != 0 ? -strength * elasticity : strength);
  for (int i = 0; i < channels; ++i) p[i] = punch[i] * scale;
  return p;
}

TweenValue ShakePoint(const TweenValue& strength, int channels, float randomness, bool fadeOut, std::uint32_t seed,
                      int k, int n) {
  TweenValue p;
  if (k >= n - 1) return p;
  const float scale = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(n) : 1.0f;
  const float base = Hash01(seed, 0) * 360.0f;
  const auto uk = static_cast<std::uint32_t>(k);
  const float yaw = (base + 180.0f * static_cast<float>(k) + (Hash01(seed, 2 * uk + 1) * 2 - 1) * randomness) *
                    Mathf::Deg2Rad;
  const float pitch = channels >= 3 ? (Hash01(seed, 2 * uk + 2) * 2 - 1) * randomness * 0.5f * Mathf::Deg2Rad : 0;
  const float dir[3] = {std::cos(yaw) * std::cos(pitch), std::sin(yaw) * std::cos(pitch), std::sin(pitch)};
  for (int i = 0; i < channels && i < 3; ++i) p[i] = strength[i] * scale * dir[i];
  return p;
}

}  // namespace

TweenValue Vibration::Punch(const TweenValue& punch, int channels, int vibrato, float elasticity, float duration,
                            float t) {
  const int n = Swings(vibrato, duration);
  elasticity = Mathf::Clamp01(elasticity);
  t = Mathf::Clamp01(t);
  // Swing k lasts (k + 1) parts of n(n+1)/2: later swings are slower, as a spring settles.
  const float parts = static_cast<float>(n) * static_cast<float>(n + 1) / 2.0f;
  float begin = 0;
  for (int k = 0; k < n; ++k) {
    const float length = static_cast<float>(k + 1) / parts;
    if (t <= begin + length || k == n - 1) {
      const float local = Mathf::Clamp01((t - begin) / length);
      const TweenValue from = k == 0 ? TweenValue{} : PunchPoint(punch, channels, elasticity, k - 1, n);
      return Lerp(from, PunchPoint(punch, channels, elasticity, k, n), local, channels);
    }
    begin += length;
  }
  return {};
}

TweenValue Vibration::Shake(const TweenValue& strength, int channels, int vibrato, float randomness, bool fadeOut,
                            float duration, std::uint32_t seed, float t) {
  const int n = Swings(vibrato, duration);
  t = Mathf::Clamp01(t);
  const float scaled = t * static_cast<float>(n);
  const int k = std::min(n - 1, static_cast<int>(scaled));
  const float local = Mathf::Clamp01(scaled - static_cast<float>(k));
  const TweenValue from = k == 0 ? TweenValue{} : ShakePoint(strength, channels, randomness, fadeOut, seed, k - 1, n);
  return Lerp(from, ShakePoint(strength, channels, randomness, fadeOut, seed, k, n), local, channels);
}

}  // namespace quorb::platform
