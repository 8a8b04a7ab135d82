/*
 * Turns a frame rate into a schedule of due times and sleeps until the next one.
 */
#include "platform/window/FramePacer.h"

#include <thread>

namespace quorb::platform {

void FramePacer::SetTarget(int framesPerSecond) {
  if (framesPerSecond == fps) return;
  fps = framesPerSecond > 0 ? framesPerSecond : 0;
  next = {};
}

FramePacer::Clock::duration FramePacer::NextDelay(Clock::time_point now) {
  if (fps <= 0) return Clock::duration::zero();
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  // At 50 frames per second, 15 ms late keeps the schedule and 25 ms late restarts it.
  if (next == Clock::time_point{} || now > next + period) {
    next = now + period;
    return Clock::duration::zero();
  }
  const auto delay = next > now ? next - now : Clock::duration::zero();
  // Steps from the due time, not from `now`, so small delays don't add up.
  next += period;
  return delay;
}

void FramePacer::Wait() {
  const auto delay = NextDelay(Clock::now());
  if (delay > Clock::duration::zero()) std::this_thread::sleep_for(delay);
}

}  // namespace quorb::platform
