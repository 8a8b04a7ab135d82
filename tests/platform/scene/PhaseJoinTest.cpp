// A component enabled in the middle of a phase joins that phase from the next frame, even when
// it has started before (so only the phase's snapshot count keeps it out, not a first Start).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/CallbackProbe.h"

namespace quorb::platform {
namespace {

using quorb::testing::CallbackProbe;
using quorb::testing::CallLog;

constexpr float kFrame = 1.0f / 60.0f;

TEST(PhaseJoinTest, AStartedComponentReEnabledDuringAPhaseWaitsForTheNextFrame) {
  for (const char* phase : {"Update", "LateUpdate"}) {
    SCOPED_TRACE(phase);
    CallLog log;
    Engine engine;
    auto* a = GameObject::Create("a")->AddComponent<CallbackProbe>(log, "a");
    auto* b = GameObject::Create("b")->AddComponent<CallbackProbe>(log, "b");
    engine.Frame(kFrame);  // both have started
    b->SetEnabled(false);
    engine.Frame(kFrame);
    log.clear();
    a->callHook = phase;
    a->onCall = [b](CallbackProbe& p) {
      b->SetEnabled(true);
      p.onCall = nullptr;
    };
    engine.Frame(kFrame);
    const std::string late = std::string("b.") + phase;
    CallLog thisFrame = log;
    EXPECT_EQ(std::count(thisFrame.begin(), thisFrame.end(), late), 0) << "joined the running phase";
    log.clear();
    engine.Frame(kFrame);
    EXPECT_EQ(log, (CallLog{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  }
}

}  // namespace
}  // namespace quorb::platform
