#pragma once
#include <cstdint>

#include "platform/math/Vec3.h"

namespace quorb::platform {

// The one random source behind every draw of the game, so a run is repeatable from its seed.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  static std::uint64_t Seed();
  // Integer a <= r < b; when b <= a the result is a.
  static int Range(int a, int b);
  // Float a <= r <= b.
  static float Range(float a, float b);
  // Float 0 <= r <= 1.
  static float value();
  static Vec3 insideUnitSphere();
  static Vec3 onUnitSphere();
  static std::uint64_t NextBits();
};

}  // namespace quorb::platform
