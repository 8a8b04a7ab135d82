/*
 * Forwards static calls to the TimeState of the current engine and keeps no state of its own, so
 * an engine must be current before any of them is made.
 */
#include "platform/time/Time.h"

#include "platform/scene/Engine.h"

namespace quorb::platform {
namespace {
TimeState& Clock() { return Engine::Current()->time(); }
}  // namespace

float Time::deltaTime() {
  const TimeState& t = Clock();
  // With the default step this gives 0.02 inside a fixed step, whatever the frame took; time()
  // switches to fixedTime by the same flag.
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::time() {
  const TimeState& t = Clock();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::timeScale() { return Clock().timeScale; }
// Negative scales become 0, so game time can stop but not be set to run backwards.
void Time::SetTimeScale(float scale) { Clock().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frameCount() { return Clock().frameCount; }
int Time::targetFrameRate() { return Clock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Clock().targetFrameRate = fps; }
int Time::vSyncCount() { return Clock().vSyncCount; }
void Time::SetVSyncCount(int count) { Clock().vSyncCount = count < 0 ? 0 : count; }

}  // namespace quorb::platform
