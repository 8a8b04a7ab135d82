#pragma once
#include "platform/storage/TimeSpan.h"

namespace quorb {

// The device's local wall clock, read as moments: 100 ns ticks since 00:00:00 on 1 January of
// year 1, local time. Behind an interface so that a test can move it hours or days, and back.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual platform::TimeSpan Now() const = 0;
};

}  // namespace quorb
