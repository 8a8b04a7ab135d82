#pragma once
#include <cstdint>

namespace quorb::platform {

// The clock of one engine. Game time follows the time scale; real time does not.
struct TimeState {
  float deltaTime = 0;          // scaled, capped at maximumDeltaTime
  float unscaledDeltaTime = 0;
  double time = 0;              // game time: sum of scaled deltas
  double unscaledTime = 0;      // real time since the engine started
  double fixedTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
  // Frame pacing wishes for the window loop: -1 = as fast as allowed; vSyncCount 0 = off.
  int targetFrameRate = -1;
  int vSyncCount = 1;
};

// Static view of the running engine's clock, as game code reads it.
class Time {
 public:
  // Inside a fixed step this is the fixed step, as physics code expects.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace quorb::platform
