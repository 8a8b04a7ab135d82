/*
 * Checks that conversions to ticks of 100 ns round to the nearest tick and stay within 64 bits,
 * and that spans convert back, compare and subtract.
 */
#include "platform/storage/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace quorb::platform {
namespace {

TEST(TimeSpan, ConversionsRoundToTheNearestTickAndSaturate) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // A second has 10,000,000 ticks, so 1.5 s gives 15,000,000. Half a tick, 0.5e-7 s, rounds away
  // from zero in both directions. Values beyond the range, infinity included, stop at the nearest
  // limit, and NaN becomes 0, since casting any of these directly to an integer would be
  // undefined.
  const struct {
    const char* name;
    TimeSpan span;
    std::int64_t ticks;
  } cases[] = {
      {"1.5 s", TimeSpan::FromSeconds(1.5), 15'000'000},
      {"30 min", TimeSpan::FromMinutes(30), 18'000'000'000},
      {"2 h", TimeSpan::FromHours(2), 72'000'000'000},
      {"1 day", TimeSpan::FromDays(1), 864'000'000'000},
      {"half a tick up", TimeSpan::FromSeconds(0.5e-7), 1},
      {"half a tick down", TimeSpan::FromSeconds(-0.5e-7), -1},
      {"too long", TimeSpan::FromDays(1e300), kMax},
      {"too negative", TimeSpan::FromSeconds(-1e300), kMin},
      {"infinite", TimeSpan::FromMinutes(INFINITY), kMax},
      {"not a number", TimeSpan::FromSeconds(std::nan("")), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.span.ticks, c.ticks);
  }
  EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15'000'000).TotalSeconds(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
  EXPECT_EQ(TimeSpan::FromMinutes(1) - TimeSpan::FromSeconds(15), TimeSpan::FromSeconds(45));
}

}  // namespace
}  // namespace quorb::platform
