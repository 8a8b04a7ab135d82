#pragma once
#include "platform/storage/TimeSpan.h"
#include "progress/WallClock.h"

namespace quorb {

// The real local clock, optionally shifted by a fixed offset (the app's test switch
// QUORB_CLOCK_OFFSET_MINUTES moves a whole run forward or back in time).
class LocalWallClock final : public WallClock {
 public:
  // Ticks from 00:00:00 on 1 January of year 1 to the Unix epoch.
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

  explicit LocalWallClock(platform::TimeSpan offset = platform::TimeSpan::Zero()) : offset(offset) {}
  platform::TimeSpan Now() const override;

  // The unshifted clock, for managers that are given none.
  static const LocalWallClock& Default();

 private:
  platform::TimeSpan offset;
};

}  // namespace quorb
