#pragma once
// A signed span of time in 100-nanosecond ticks. Also used for moments of the local wall clock,
// counted from 00:00:00 on 1 January of year 1.
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace quorb::platform {

struct TimeSpan {
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  std::int64_t ticks = 0;

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan FromTicks(std::int64_t t) { return TimeSpan{t}; }
  // Rounded to the nearest tick; values beyond the range saturate instead of overflowing.
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
  static TimeSpan FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }

  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan{ticks + o.ticks}; }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan{ticks - o.ticks}; }
  constexpr TimeSpan operator-() const { return TimeSpan{-ticks}; }
  constexpr TimeSpan& operator+=(TimeSpan o) { ticks += o.ticks; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { ticks -= o.ticks; return *this; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    const double t = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or above it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (std::isnan(t)) return Zero();
    if (t >= limit) return TimeSpan{std::numeric_limits<std::int64_t>::max()};
    if (t < -limit) return TimeSpan{std::numeric_limits<std::int64_t>::min()};
    return TimeSpan{static_cast<std::int64_t>(t)};
  }
};

}  // namespace quorb::platform
