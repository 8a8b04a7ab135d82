/*
 * Seeds the generator, draws in bulk and checks each result against its bounds. Integer ranges
 * exclude the upper bound, while a float draw may touch either end. The generator is reached
 * through static calls, so its state outlives a test and each test seeds it first.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/random/Random.h"

namespace quorb::platform {
namespace {

TEST(Random, IntegerDrawsKeepTheLowerBoundAndNeverReachTheUpper) {
  Random::InitState(42);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int r = Random::Range(2, 6);
    ASSERT_GE(r, 2);
    ASSERT_LT(r, 6);
    seen.insert(r);
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
  // "size - 1" as the bound: the last entry comes out only when it is alone.
  EXPECT_EQ(Random::Range(0, 0), 0);
  // Reversed bounds give back the first argument, 5, instead of failing.
  EXPECT_EQ(Random::Range(5, 3), 5);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random::Range(0, 1), 0);
  for (int i = 0; i < 1000; ++i) {
    const int r = Random::Range(-3, -1);
    ASSERT_TRUE(r == -3 || r == -2);
  }
}

TEST(Random, SameSeedSameSequence) {
  auto draw = [] {
    std::vector<float> v;
    // One integer draw plus one value() per entry, so a difference in either kind of draw changes
    // the list.
    for (int i = 0; i < 50; ++i) v.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::value());
    return v;
  };
  Random::InitState(7);
  const auto a = draw();
  Random::InitState(7);
  EXPECT_EQ(draw(), a);
  Random::InitState(8);
  EXPECT_NE(draw(), a);
}

TEST(Random, FloatDrawsStayInsideTheirBounds) {
  Random::InitState(3);
  for (int i = 0; i < 10000; ++i) {
    const float f = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    ASSERT_LE(Random::insideUnitSphere().SqrMagnitude(), 1.0f);
  }
}

}  // namespace
}  // namespace quorb::platform
