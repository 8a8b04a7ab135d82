/*
 * Feeds every draw from one process-wide generator state, created on first use with seed 1. Each
 * draw advances that state, so adding, removing or reordering calls changes all later results for
 * the same seed.
 */
#include "platform/random/Random.h"

#include <cmath>

namespace quorb::platform {
namespace {

// xoshiro256** seeded through splitmix64: fast, small, and the same on every standard library
// (std::uniform_int_distribution is not).
struct State {
  std::uint64_t seed = 1;
  std::uint64_t s[4] = {};
  State() { Init(1); }
  void Init(std::uint64_t value) {
    seed = value;
    std::uint64_t x = value;
    // Four different inputs to a one-to-one mix cannot all give zero, a state the generator could
    // never leave, so seed 0 works too.
    for (auto& w : s) {
      x += 0x9e3779b97f4a7c15ull;
      std::uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      w = z ^ (z >> 31);
    }
  }
  static std::uint64_t Rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { TheState().Init(seed); }
std::uint64_t Random::Seed() { return TheState().seed; }
std::uint64_t Random::NextBits() { return TheState().Next(); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Widened before subtracting, as the full int range overflows int. For 1 to 7 the span is 6, and
  // upper bits of 0x80000000 give 3, hence 4.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Multiply-shift: unbiased enough for spans far below 2^32.
  const std::uint64_t r = (NextBits() >> 32) * span >> 32;
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r));
}

// Takes 24 bits, which a float holds exactly; dividing by the largest such value makes 1
// reachable.
float Random::value() { return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Vec3 Random::insideUnitSphere() {
  for (;;) {
    const Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.SqrMagnitude() <= 1.0f) return v;
  }
}

Vec3 Random::onUnitSphere() {
  for (;;) {
    const Vec3 v = insideUnitSphere();
    const float m = v.Magnitude();
    // Very short vectors are redrawn, which avoids dividing by a length near zero.
    if (m > 1e-4f) return v / m;
  }
}

}  // namespace quorb::platform
