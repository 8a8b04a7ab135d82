/*
 * Checks when a coroutine started on a component runs, waits and ends, with frames of 1/60 s
 * driven by hand. StartRoutine runs the body up to its first wait, and each awaited object then
 * decides at which point of a later frame it goes on. The routines report through traces and
 * counters passed by reference, which the tests compare after each frame. Stopping is tried by
 * handle, for all at once, by deactivating or destroying the object, and from inside a running
 * step.
 */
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

// Logs the frame steps into the same trace as the routines, so their order can be compared. The
// trace pointer must be set before the first frame, since Update writes through it unchecked.
struct Host : Component {
  Trace* trace = nullptr;
  void Update() override { trace->push_back("Update"); }
  void LateUpdate() override { trace->push_back("LateUpdate"); }
};

class RoutineTest : public ::testing::Test {
 protected:
  // Declared before the engine and so destroyed after it, which keeps the trace valid for as long
  // as the host can write to it.
  Trace trace;
  Engine engine;
  Host* host = nullptr;
  void SetUp() override {
    host = GameObject::Create("host")->AddComponent<Host>();
    host->trace = &trace;
    // Takes the host through its first frame and then drops what that logged, so each test starts
    // with a running host and an empty trace.
    engine.Frame(kFrame);
    trace.clear();
  }
};

Routine Steps(Trace& t) {
  t.push_back("step1");
  co_await NextFrame{};
  t.push_back("step2");
  co_await EndOfFrame{};
  t.push_back("step3");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndEndOfFrameFollowsEveryFrameStep) {
  host->StartRoutine(Steps(trace));
  EXPECT_EQ(trace, (Trace{"step1"}));
  engine.Frame(kFrame);
  // NextFrame resumes between Update and LateUpdate, and EndOfFrame after LateUpdate of that same
  // frame, so one call to Frame runs both steps.
  EXPECT_EQ(trace, (Trace{"step1", "Update", "step2", "LateUpdate", "step3"}));
}

Routine WaitGame(float seconds, int& done) {
  co_await WaitForSeconds{seconds};
  ++done;
}
Routine WaitReal(float seconds, int& done) {
  co_await WaitForSecondsRealtime{seconds};
  ++done;
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  int game = 0, real = 0;
  host->StartRoutine(WaitGame(0.5f, game));
  host->StartRoutine(WaitReal(0.5f, real));
  Time::SetTimeScale(0);
  // 40 frames are about 0.67 s, enough for the real-time wait of 0.5 s, while the game-time wait
  // gains nothing at scale 0.
  for (int i = 0; i < 40; ++i) engine.Frame(kFrame);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  // 29 frames make about 0.483 s, just short of the wait; the 30th completes it. Had the 40 frozen
  // frames counted, it would have ended long before.
  for (int i = 0; i < 29; ++i) engine.Frame(kFrame);
  EXPECT_EQ(game, 0) << "0.5 s of game time is 30 frames";
  engine.Frame(kFrame);
  EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, ZeroSecondWaitResumesNextFrame) {
  int done = 0;
  host->StartRoutine(WaitGame(0.0f, done));
  EXPECT_EQ(done, 0);
  engine.Frame(kFrame);
  EXPECT_EQ(done, 1);
}

// Counts before it waits, so starting it gives 1 and each frame it lives through adds one.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

// Both routines count 1 at the start and 2 after the first frame. Then the first is stopped and
// stays at 2 while the other reaches 3, which shows that stopping by handle leaves its neighbours
// alone.
TEST_F(RoutineTest, StopByHandleAllAndOnDeactivation) {
  int a = 0, b = 0, c = 0;
  RoutineHandle ha = host->StartRoutine(Forever(a));
  host->StartRoutine(Forever(b));
  engine.Frame(kFrame);
  host->StopRoutine(ha);
  host->StopRoutine(ha);  // stale: nothing
  engine.Frame(kFrame);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  host->StopAllRoutines();
  engine.Frame(kFrame);
  EXPECT_EQ(b, 3);

  host->StartRoutine(Forever(c));
  host->SetEnabled(false);
  engine.Frame(kFrame);
  EXPECT_EQ(c, 2) << "disabling the component alone does not stop its routines";
  host->gameObject()->SetActive(false);
  // Activating the object again does not bring back the routines that its deactivation stopped, so
  // the count stays at 2.
  host->gameObject()->SetActive(true);
  engine.Frame(kFrame);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectStartsNothing) {
  int a = 0;
  host->gameObject()->SetActive(false);
  // The body is not entered at all: an active host would have run the first step inside this call
  // and made the count 1.
  EXPECT_TRUE(host->StartRoutine(Forever(a)).IsNull());
  EXPECT_EQ(a, 0);
}

Routine EndsAtOnce(int& steps) {
  ++steps;
  co_return;
}

// The handle comes by reference because it is assigned after StartRoutine returns, when the first
// step has already run. The wait at the top makes sure it is filled in before it is used.
Routine StopsItselfAndAsks(Component& owner, RoutineHandle& self, Trace& t) {
  co_await NextFrame{};
  owner.StopRoutine(self);
  t.push_back(self.IsRunning() ? "still running" : "stopped");
  co_await NextFrame{};
  t.push_back("never");
}

// A handle that still looked live after its routine ended made callers reset it by hand.
TEST_F(RoutineTest, HandleAnswersWhetherItsRoutineStillRuns) {
  EXPECT_FALSE(RoutineHandle{}.IsRunning()) << "a handle never given a routine";

  int steps = 0;
  const RoutineHandle once = host->StartRoutine(EndsAtOnce(steps));
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(once.IsNull());
  EXPECT_FALSE(once.IsRunning()) << "ended inside the call that started it";

  int done = 0;
  const RoutineHandle waiting = host->StartRoutine(WaitGame(0.0f, done));
  EXPECT_TRUE(waiting.IsRunning());
  engine.Frame(kFrame);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(waiting.IsRunning()) << "finished in a later frame";

  int ticks = 0;
  const RoutineHandle stopped = host->StartRoutine(Forever(ticks));
  host->StopRoutine(stopped);
  EXPECT_FALSE(stopped.IsRunning()) << "stopped by its handle";
  // The slot goes back to the free list: the next routine takes it under a new generation.
  const RoutineHandle reused = host->StartRoutine(Forever(ticks));
  EXPECT_EQ(reused.slot, stopped.slot);
  EXPECT_FALSE(stopped.IsRunning()) << "a stale handle must not see the slot's new routine";
  EXPECT_TRUE(reused.IsRunning());
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(reused.IsRunning()) << "stopped with its object's deactivation";
  // An inactive object starts no routine, so it must be active again for the last part of the
  // test.
  host->gameObject()->SetActive(true);

  Trace t;
  RoutineHandle self;
  self = host->StartRoutine(StopsItselfAndAsks(*host, self, t));
  engine.Frame(kFrame);
  EXPECT_EQ(t, (Trace{"stopped"})) << "stopped from its own step, which still runs to its end";
  EXPECT_FALSE(self.IsRunning());
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

Routine StopsItsOwner(Component& owner, int& after) {
  co_await NextFrame{};
  owner.gameObject()->SetActive(false);
  ++after;  // the step still finishes; the frame goes once it suspends
  co_await NextFrame{};
  ++after;
}

// Asks for the destroy in its first step, inside StartRoutine. The object lives on until the end
// of the next frame, so the loop is resumed once before it goes.
Routine DestroysItsOwner(Component& owner, int& after) {
  GameObject::Destroy(owner.gameObject());
  for (;;) {
    co_await NextFrame{};
    ++after;
  }
}

TEST_F(RoutineTest, RoutineThatDeactivatesOrDestroysItsOwnObjectStopsCleanly) {
  int after = 0;
  host->StartRoutine(StopsItsOwner(*host, after));
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(after, 1);
  // The first routine left the object inactive, and the next one could not start on it.
  host->gameObject()->SetActive(true);
  int late = 0;
  host->StartRoutine(DestroysItsOwner(*host, late));
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(late, 1) << "resumed once in the frame whose end destroys the owner, then never";
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

struct Guard {
  int* released;
  ~Guard() { ++*released; }
};
// The wait is far longer than the test runs, so the guard can be released by the stop alone and
// not by the body reaching its end.
Routine Guarded(int& released) {
  Guard g{&released};
  co_await WaitForSeconds{100};
}

TEST_F(RoutineTest, StoppingRunsTheLocalsDestructors) {
  int released = 0;
  RoutineHandle h = host->StartRoutine(Guarded(released));
  EXPECT_EQ(released, 0);
  host->StopRoutine(h);
  EXPECT_EQ(released, 1);
}

Routine StartsAnother(Component& owner, Trace& t, RoutineHandle& outer) {
  co_await NextFrame{};
  t.push_back("outer");
  // The inner routine has no wait, so it runs to its end within this call, while the outer step is
  // still on the stack. What it needs is passed as parameters instead of captures, because a
  // coroutine keeps its parameters but not the temporary lambda object.
  owner.StartRoutine([](Trace& tr, RoutineHandle& o, Component& own) -> Routine {
    tr.push_back("inner stops outer");
    own.StopRoutine(o);
    co_return;
  }(t, outer, owner));
  t.push_back("outer goes on to its wait");
  co_await NextFrame{};
  t.push_back("never");
}

TEST_F(RoutineTest, RoutineStoppedWhileItsStepIsOnTheStackEndsAtItsNextWait) {
  Trace t;
  RoutineHandle h;
  // The handle is passed before it has a value. The routine reads it after its first wait, by
  // which time this assignment is done.
  h = host->StartRoutine(StartsAnother(*host, t, h));
  engine.Frame(kFrame);
  EXPECT_EQ(t, (Trace{"outer", "inner stops outer", "outer goes on to its wait"}));
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

}  // namespace
}  // namespace quorb::platform
