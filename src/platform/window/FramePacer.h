#pragma once
#include <chrono>

namespace quorb::platform {

// Holds frames to a target rate by sleeping until each frame's slot. A frame that ran late
// starts a new schedule instead of being followed by a burst of short frames.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Frames per second; 0 or less: no cap.
  void SetTarget(int framesPerSecond);
  int target() const { return fps; }
  // Sleeps until the next frame is due; returns immediately without a cap.
  void Wait();
  // How long Wait would sleep at `now` (no sleeping; the schedule advances as Wait's would).
  Clock::duration NextDelay(Clock::time_point now);

 private:
  int fps = 0;
  Clock::time_point next{};
};

}  // namespace quorb::platform
