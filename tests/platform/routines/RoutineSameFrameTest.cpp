// Waits begun inside a frame: the timed pass of that same frame must not resume them, however
// short the wait, so a routine started in Update never runs twice in one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Trace = std::vector<std::string>;

Routine WaitThenMark(float seconds, bool realTime, Trace& trace) {
  trace.push_back("begun");
  if (realTime) co_await WaitForSecondsRealtime{seconds};
  else co_await WaitForSeconds{seconds};
  trace.push_back("resumed");
}

// Starts the routine from its first Update, then logs each frame step.
struct Starter : Component {
  Trace* trace = nullptr;
  float seconds = 0;
  bool realTime = false;
  bool started = false;
  void Update() override {
    trace->push_back("Update");
    if (started) return;
    started = true;
    StartRoutine(WaitThenMark(seconds, realTime, *trace));
  }
  void LateUpdate() override { trace->push_back("LateUpdate"); }
};

struct Case {
  const char* name;
  float seconds;
  bool realTime;
};

TEST(RoutineSameFrameTest, AWaitBegunInUpdateResumesNoEarlierThanTheNextFrame) {
  const Case cases[] = {
      {"zero seconds of game time", 0.0f, false},
      {"zero seconds of real time", 0.0f, true},
      {"less than a frame of game time", kFrame / 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trace trace;
    Engine engine;
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    starter->trace = &trace;
    starter->seconds = c.seconds;
    starter->realTime = c.realTime;
    engine.Frame(kFrame);
    EXPECT_EQ(trace, (Trace{"Update", "begun", "LateUpdate"})) << "the timed pass of the same frame waits";
    trace.clear();
    engine.Frame(kFrame);
    EXPECT_EQ(trace, (Trace{"Update", "resumed", "LateUpdate"}));
  }
}

}  // namespace
}  // namespace quorb::platform
