#include "progress/LocalWallClock.h"

#include <chrono>
#include <ctime>

namespace quorb {

platform::TimeSpan LocalWallClock::Now() const {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
  const std::time_t seconds = static_cast<std::time_t>(duration_cast<std::chrono::seconds>(sinceEpoch).count());
  // The local moment is the UTC one plus the zone's offset at this instant (summer time included).
  std::tm local{};
  const long zoneSeconds = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
  const std::int64_t ticks = sinceEpoch.count() / 100 + static_cast<std::int64_t>(zoneSeconds) * platform::TimeSpan::TICKS_PER_SECOND;
  return platform::TimeSpan::FromTicks(UNIX_EPOCH_TICKS + ticks) + offset;
}

const LocalWallClock& LocalWallClock::Default() {
  static const LocalWallClock clock;
  return clock;
}

}  // namespace quorb
