// Timing, completing, killing and the safety rules of single tweens and delayed calls.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenTestSupport.h"

namespace quorb::platform {
namespace {

using testing::ExpectNear;
using testing::kFrame;
using testing::Trace;

// Each test has its own trace and tween system, so call-back order and active counts can be
// compared exactly.
class TweenTest : public testing::TweenFixture {};

// [SECTION] Time

TEST_F(TweenTest, ProgressFollowsTheTimeScaleUnlessOnRealTime) {
  struct Case {
    const char* name;
    float timeScale;
    bool ignoreTimeScale;
    float expected;  // after 0.5 s of real time, of a 1 s linear tween from 0 to 1
  };
  const Case cases[] = {
      {"game time at scale 1", 1, false, 0.5f},
      {"game time at scale 0 stands still", 0, false, 0.0f},
      {"game time at scale 0.5", 0.5f, false, 0.25f},
      {"real time at scale 0 goes on", 0, true, 0.5f},
      {"real time at scale 0.5", 0.5f, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts outside the range 0 to 1, so the frozen case, which expects 0, also proves that the
    // setter ran and wrote the start value.
    float value = -1;
    TweenHandle h = Tween::Float(0, 1, 1, [&value](float v) { value = v; })
                        .SetEase(Ease::Linear)
                        .SetUpdate(c.ignoreTimeScale);
    // Set after the tween is made, so the scale has to be applied as frames run. At scale 0.5 the
    // 30 frames give 0.5 * 0.5 = 0.25 s of game time.
    Time::SetTimeScale(c.timeScale);
    Frames(30);
    EXPECT_NEAR(value, c.expected, 1e-4f);
    // The tween is unfinished and its setter refers to this pass's local value, so it must end
    // before the next pass. The time scale is set through a static call and is put back for the
    // same reason.
    h.Kill();
    Time::SetTimeScale(1);
  }
}

TEST_F(TweenTest, FrozenGameTimeTweenResumesWhereItStood) {
  Tween::Scale(target, 2.0f, 1).SetEase(Ease::Linear);
  Frames(15);
  Time::SetTimeScale(0);
  // 100 frames would be more than enough to finish the tween if any of them counted. It has to
  // hold at 15 / 60 of the way, 1.25, and then need exactly the other 45 frames.
  Frames(100);
  EXPECT_NEAR(target->localScale().x, 1.25f, 1e-4f);
  Time::SetTimeScale(1);
  Frames(45);
  EXPECT_FLOAT_EQ(target->localScale().x, 2.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayedCallWaitsOnItsOwnClock) {
  struct Case {
    const char* name;
    bool ignoreTimeScale;
    float timeScale;
    bool fires;  // at frame 30 (0.5 s), not at frame 29
  };
  const Case cases[] = {
      {"game time, scale 1", false, 1, true},
      {"game time, scale 0", false, 0, false},
      {"real time, scale 1", true, 1, true},
      {"real time, scale 0", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    Time::SetTimeScale(c.timeScale);
    TweenHandle h = Tween::DelayedCall(0.5f, [&calls] { ++calls; }, c.ignoreTimeScale);
    // 29 frames are about 0.483 s, just short of the delay; the next one reaches 0.5 s.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, c.fires ? 1 : 0);
    // A second longer shows that a fired call does not repeat and that a frozen one stays pending,
    // with its handle still active.
    Frames(60);
    EXPECT_EQ(calls, c.fires ? 1 : 0);
    EXPECT_EQ(h.IsActive(), !c.fires);
    // In the frozen case the call is still waiting and refers to the local counter, so it may not
    // outlive this pass.
    h.Kill();
    Time::SetTimeScale(1);
  }
}

TEST_F(TweenTest, ZeroDelayCallRunsOnTheNextTweenUpdateNeverInline) {
  Tween::DelayedCall(0, Note("now"), true);
  // Even a zero delay may not run the call before DelayedCall returns, so callers can finish their
  // own setup first.
  EXPECT_TRUE(trace.empty());
  engine.Frame(kFrame);
  EXPECT_EQ(trace, (Trace{"now"}));
  // Made inside an update, it waits for the next one.
  Tween::DelayedCall(0, [this] { Tween::DelayedCall(0, Note("inner"), true); trace.push_back("outer"); }, true);
  engine.Frame(kFrame);
  EXPECT_EQ(trace, (Trace{"now", "outer"}));
  engine.Frame(kFrame);
  EXPECT_EQ(trace, (Trace{"now", "outer", "inner"}));
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
  Tween::Scale(target, 4.0f, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(target->localScale().x, 1);
  // Changed during the delay, when the tween has not yet read its start. After 0.75 s more, 0.5 s
  // of the tween have run: 2 + (4 - 2) / 2 = 3, where a start taken at creation would give 2.5.
  target->SetLocalScale({2, 2, 2});
  Seconds(0.75f);
  EXPECT_NEAR(target->localScale().x, 3.0f, 1e-3f) << "half-way from 2 (at the start) to 4";
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  target->SetLocalPosition({1, 2, 3});
  // The end becomes start plus offset, (1, 2 + 60, 3), instead of the point (0, 60, 0).
  Tween::LocalMove(target, {0, 60, 0}, 0.5f).SetRelative();
  Seconds(0.5f);
  ExpectNear(target->localPosition(), {1, 62, 3});
}

TEST_F(TweenTest, TweenFollowsItsEase) {
  float value = 0;
  Tween::Float(0, 10, 1, [&value](float v) { value = v; }).SetEase(Ease::InQuad);
  Seconds(0.5f);
  // InQuad squares the progress: 0.5 * 0.5 * 10 = 2.5.
  EXPECT_NEAR(value, 2.5f, 1e-3f);
  float byDefault = 0;
  Tween::Float(0, 10, 1, [&byDefault](float v) { byDefault = v; });
  Seconds(0.5f);
  // OutQuad mirrors that: (1 - 0.5 * 0.5) * 10 = 7.5.
  EXPECT_NEAR(byDefault, 7.5f, 1e-3f) << "OutQuad unless set";
}

// [SECTION] Complete and kill

TEST_F(TweenTest, CompleteWritesTheEndAndRunsCallbacksOnlyWhenAsked) {
  for (bool withCallbacks : {true, false}) {
    SCOPED_TRACE(withCallbacks ? "with call-backs" : "without call-backs");
    trace.clear();
    target->SetLocalScale({1, 1, 1});
    TweenHandle h = Tween::Scale(target, 3.0f, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Seconds(0.25f);
    // The flag governs OnComplete alone: the end value is written and OnKill runs either way, as
    // the traces below show.
    h.Complete(withCallbacks);
    EXPECT_FLOAT_EQ(target->localScale().x, 3);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(trace, withCallbacks ? (Trace{"complete", "kill"}) : (Trace{"kill"}));
    Frames(60);
    EXPECT_EQ(trace.size(), withCallbacks ? 2u : 1u) << "a completed tween never runs again";
  }
}

TEST_F(TweenTest, CompletingAPendingDelayedCallCallsItNowOnlyWithCallbacks) {
  int calls = 0;
  Tween::DelayedCall(3, [&calls] { ++calls; }, true).Complete(true);
  EXPECT_EQ(calls, 1);
  Tween::DelayedCall(3, [&calls] { ++calls; }, true).Complete(false);
  // Waits beyond the 3 s delay, so a call that was only silenced and left pending would show up
  // here.
  Seconds(4);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CompletedPunchIsBackAtItsStart) {
  target->SetLocalScale({2, 2, 2});
  TweenHandle h = Tween::PunchScale(target, {0.3f, 0.3f, 0.3f}, 0.75f, 10, 1);
  Seconds(0.1f);
  EXPECT_NE(target->localScale().x, 2.0f);
  // A punch ends where it began, so completing it must write the start value, not the start plus
  // the punch.
  h.Complete(false);
  ExpectNear(target->localScale(), {2, 2, 2}, 1e-6f);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutOnComplete) {
  TweenHandle h = Tween::Scale(target, 3.0f, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
  Seconds(0.5f);
  h.Kill();
  Seconds(1);
  EXPECT_NEAR(target->localScale().x, 2, 1e-3f);
  EXPECT_EQ(trace, (Trace{"kill"}));
  // The handle now refers to a tween that has ended, so neither call may run OnKill again or write
  // the end value.
  h.Kill();
  h.Complete(true);
  EXPECT_EQ(trace, (Trace{"kill"})) << "a stale handle does nothing";
}

TEST_F(TweenTest, FinishedTweenRunsStepCompleteCompleteThenKill) {
  Tween::Float(0, 1, 0.5f, [](float) {}).OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
  Seconds(0.5f);
  // Also fixes that a tween reaching its end by itself runs OnKill, last, just as an explicit kill
  // does.
  EXPECT_EQ(trace, (Trace{"step", "complete", "kill"}));
}

// [SECTION] Call-backs that start, complete and kill tweens

TEST_F(TweenTest, KillingItselfInOnUpdateStopsAtOnce) {
  int updates = 0;
  // Declared before the tween because the call-back captures it by reference; it is assigned
  // before any frame can run that call-back.
  TweenHandle h;
  h = Tween::Scale(target, 3.0f, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnUpdate([&] {
    if (++updates == 3) h.Kill();
  });
  Seconds(1.5f);
  EXPECT_EQ(updates, 3);
  // The value of a frame is written before OnUpdate runs, so the third step still counts: 1 + 2 *
  // 3 / 60 = 1.1.
  EXPECT_NEAR(target->localScale().x, 1 + 2 * 3 * kFrame, 1e-4f);
  EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, CompletingItselfInOnUpdateCompletesOnce) {
  TweenHandle h;
  // Completes the tween while its own update is still running. That update must then stop, or
  // OnComplete would run a second time; the two further frames check that nothing is left over.
  h = Tween::Scale(target, 3.0f, 1).OnComplete(Note("complete")).OnUpdate([&] { h.Complete(true); });
  Frames(3);
  EXPECT_FLOAT_EQ(target->localScale().x, 3);
  EXPECT_EQ(trace, (Trace{"complete"}));
}

TEST_F(TweenTest, KillingAnotherTweenInACallbackStopsItThisFrame) {
  float later = 0, earlier = 0;
  TweenHandle earlierTween = Tween::Float(0, 1, 1, [&](float v) { earlier = v; }).SetEase(Ease::Linear);
  // Made between the other two because tweens update in order of creation. The call itself is
  // empty: the kills are attached later through OnComplete, once both handles exist.
  TweenHandle killer = Tween::DelayedCall(0.5f, [] {}, false);
  TweenHandle laterTween =
      Tween::Float(0, 1, 1, [&](float v) { later = v; }).SetEase(Ease::Linear).OnComplete(Note("later done"));
  killer.OnComplete([&] {
    laterTween.Kill();
    earlierTween.Kill();
  });
  Seconds(0.5f);
  // The earlier tween had its update this frame; the later one is killed before its own.
  EXPECT_NEAR(earlier, 0.5f, 1e-4f);
  // The later tween got 29 of its 30 updates, while the earlier one got all 30 and stands at 0.5.
  EXPECT_NEAR(later, 0.5f - kFrame, 1e-4f);
  Seconds(1);
  EXPECT_NEAR(later, 0.5f - kFrame, 1e-4f);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CompletingATweenWhoseCallbackStartsAnotherLetsThatOneBeCompletedToo) {
  // A pop-in whose end starts a flight; completing both at once credits the flight at once.
  Transform* icon = GameObject::Create("icon")->transform();
  int credited = 0;
  // Stays empty until the scale tween's OnComplete fills it.
  TweenHandle moveTween;
  TweenHandle scaleTween = Tween::Scale(icon, 1.0f, 0.4f).SetEase(Ease::OutBounce).OnComplete([&] {
    moveTween = Tween::Move(icon, {5, 5, 0}, 0.8f).SetEase(Ease::InQuart).OnComplete([&] { ++credited; });
  });
  Frames(2);
  // Runs OnComplete before returning, so moveTween is a live handle on the next line. Passing
  // false would skip the call-back and start no flight.
  scaleTween.Complete(true);
  moveTween.Complete(true);
  EXPECT_EQ(credited, 1);
  ExpectNear(icon->position(), {5, 5, 0});
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, NewTweenOnTheSameTargetFromOnKillSurvivesKillByTarget) {
  Tween::Scale(target, 3.0f, 1).OnKill([this] { Tween::Scale(target, 5.0f, 1).OnComplete(Note("second done")); });
  // The result counts only the tween that was there when the kill began. The one started from
  // OnKill is neither counted nor killed, so a call-back can restart an animation on the same
  // target.
  EXPECT_EQ(Tween::Kill(target), 1);
  EXPECT_TRUE(Tween::IsTweening(target));
  Seconds(1);
  EXPECT_EQ(trace, (Trace{"second done"}));
}

TEST_F(TweenTest, CallbackMayReplaceItselfWhileRunning) {
  TweenHandle h;
  int second = 0;
  // A capture too big for std::function's inline buffer: replacing the call-back in place
  // would free it under the running call (ASan reports that).
  const std::string label(64, 'x');
  h = Tween::Float(0, 1, 1, [](float) {}).OnUpdate([this, &h, &second, label] {
    h.OnUpdate([&second] { ++second; });
    trace.push_back(label);
  });
  Frames(3);
  EXPECT_EQ(trace, (Trace{std::string(64, 'x')}));
  // The first frame runs the original call-back, which installs the new one; frames two and three
  // run the replacement.
  EXPECT_EQ(second, 2);
}

// [SECTION] Targets

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  Transform* other = GameObject::Create("other")->transform();
  int value = 0;
  Tween::Scale(target, 3.0f, 1).OnKill(Note("scale killed"));
  Tween::Move(target, {1, 0, 0}, 1).OnKill(Note("move killed"));
  Tween::Scale(other, 3.0f, 1).SetEase(Ease::Linear);
  // Built from a getter and a setter, this tween names no object of its own. SetTarget gives it
  // the address of value as a key, by which it can be found and killed below.
  Tween::To([&value] { return static_cast<float>(value); }, [&value](float v) { value = static_cast<int>(v); }, 9, 1)
      .SetTarget(&value);
  EXPECT_EQ(Tween::Kill(target), 2);
  EXPECT_EQ(trace, (Trace{"scale killed", "move killed"}));
  EXPECT_TRUE(Tween::IsTweening(&value));
  EXPECT_EQ(Tween::Kill(&value), 1);
  // No frame ran before the kills, so the killed tweens leave their values untouched, while the
  // one on the other object runs to its end.
  Seconds(1);
  EXPECT_FLOAT_EQ(target->localScale().x, 1);
  EXPECT_FLOAT_EQ(other->localScale().x, 3);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, KillByGameObjectTakesItsTransformsTweensToo) {
  Tween::Scale(target, 3.0f, 1);
  Tween::DelayedCall(1, Note("call"), false).SetTarget(object);
  // One tween is bound to the transform and the other to the object itself; killing by object has
  // to count both.
  EXPECT_EQ(Tween::Kill(object), 2);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CompleteByTargetFinishesEachOfItsTweens) {
  for (bool withCallbacks : {true, false}) {
    SCOPED_TRACE(withCallbacks ? "with call-backs" : "without call-backs");
    trace.clear();
    Tween::Scale(target, 3.0f, 1).OnComplete(Note("scale"));
    Tween::LocalMove(target, {0, 4, 0}, 1).OnComplete(Note("move"));
    EXPECT_EQ(Tween::Complete(target, withCallbacks), 2);
    EXPECT_FLOAT_EQ(target->localScale().x, 3);
    EXPECT_FLOAT_EQ(target->localPosition().y, 4);
    // The call-backs run in the order in which the tweens were made.
    EXPECT_EQ(trace, withCallbacks ? (Trace{"scale", "move"}) : Trace{});
    EXPECT_FALSE(Tween::IsTweening(target));
  }
}

TEST_F(TweenTest, KillByTargetFromInsideOneOfItsCallbacks) {
  // The kill comes from the first tween's own update and takes the second before its turn in that
  // frame. The position therefore stays at zero, and each OnKill runs once although the system is
  // in the middle of its updates.
  Tween::Scale(target, 3.0f, 1).OnUpdate([this] { Tween::Kill(target); }).OnKill(Note("a"));
  Tween::Move(target, {9, 9, 9}, 1).OnKill(Note("b"));
  Frames(2);
  EXPECT_EQ(trace, (Trace{"a", "b"}));
  ExpectNear(target->position(), {0, 0, 0});
}

// [SECTION] Destroyed targets

TEST_F(TweenTest, TweenOnADestroyedObjectStopsSilently) {
  TweenHandle h =
      Tween::Scale(target, 3.0f, 1).OnComplete(Note("complete")).OnKill(Note("kill")).OnUpdate(Note("update"));
  Seconds(0.25f);
  // Drops the updates recorded in the first 0.25 s, so the trace holds only what happens from
  // Destroy onwards.
  trace.clear();
  GameObject::Destroy(object);
  engine.Frame(kFrame);  // the tween still writes this frame; the object goes at its end
  EXPECT_EQ(trace, (Trace{"update"}));
  Seconds(1);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(trace, (Trace{"update"})) << "no call-back after the object is gone";
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  h.Complete(true);
  // The object is gone, so the cast passes its address merely as a value to look up; nothing may
  // be found under it.
  EXPECT_EQ(Tween::Kill(static_cast<const void*>(target)), 0);
}

TEST_F(TweenTest, CompleteOrKillByTargetAfterDestroyRunsNoCallbacks) {
  for (bool complete : {true, false}) {
    SCOPED_TRACE(complete ? "complete" : "kill");
    trace.clear();
    GameObject* doomed = GameObject::Create("doomed");
    Transform* t = doomed->transform();
    Tween::Scale(t, 3.0f, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    GameObject::Destroy(doomed);
    // Carries out the destroy without a frame, so the calls below come before any tween update
    // could notice the loss.
    engine.FlushDestroys();
    if (complete)
      Tween::Complete(t, true);
    else
      Tween::Kill(t);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
  }
}

// Holds a plain colour reached only through the lambdas of a tween, and dies with its object.
struct Tinted : Component {
  Color color{1, 1, 1, 1};
};

TEST_F(TweenTest, LinkedCustomTweenStopsWithItsObject) {
  Tinted* tinted = GameObject::Create("tinted")->AddComponent<Tinted>();
  int writes = 0;
  // The lambdas keep a raw pointer that tells the system nothing about its lifetime. SetLink
  // supplies that tie, so the tween stops before the pointer dangles.
  Tween::To([tinted] { return tinted->color; },
            [tinted, &writes](Color c) {
              tinted->color = c;
              ++writes;
            },
            Color{0, 0, 0, 0}, 1)
      .SetLink(tinted);
  Frames(3);
  EXPECT_EQ(writes, 3);
  GameObject::Destroy(tinted->gameObject());
  engine.Frame(kFrame);
  Frames(60);
  // Three writes before Destroy and one in the frame that ends with it make four; the 60 frames
  // after add none.
  EXPECT_EQ(writes, 4) << "ASan would catch a write into the destroyed component";
}

TEST_F(TweenTest, DestroyingTheTargetInsideItsOwnCallback) {
  // Destroy takes effect at the end of the frame, so the tween can finish its current update.
  // After that it is dropped without OnKill.
  Tween::Scale(target, 3.0f, 1).OnUpdate([this] { GameObject::Destroy(object); }).OnKill(Note("kill"));
  Frames(10);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, ThrowingSetterStopsOnlyItsOwnTween) {
  int writes = 0;
  Tween::Float(0, 1, 1, [](float) { throw std::runtime_error("broken setter"); });
  Tween::Float(0, 1, 1, [&writes](float) { ++writes; });
  Frames(3);
  EXPECT_EQ(writes, 3);
  // The tween whose setter threw is removed, and the one left is the healthy tween, 3 of its 60
  // frames in.
  EXPECT_EQ(tweens.ActiveCount(), 1u);
}

// [SECTION] Handles and pooling

TEST_F(TweenTest, StaleHandleNeverTouchesTheTweenThatReusesItsSlot) {
  TweenHandle old = Tween::Scale(target, 2.0f, 0.1f);
  Seconds(0.2f);
  ASSERT_FALSE(old.IsActive());
  TweenHandle fresh = Tween::Scale(target, 5.0f, 1).OnComplete(Note("fresh done"));
  old.Kill();
  // Each of these would show if it reached the new tween: the delay would keep it from finishing
  // within the second, and the call-back would replace its trace entry. The chain also shows that
  // setters on a stale handle still return one.
  old.SetDelay(10).SetEase(Ease::InBack).OnComplete(Note("stale"));
  EXPECT_TRUE(fresh.IsActive());
  Seconds(1);
  EXPECT_FLOAT_EQ(target->localScale().x, 5);
  EXPECT_EQ(trace, (Trace{"fresh done"}));
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
  TweenHandle h = Tween::Scale(target, 3.0f, 1).SetEase(Ease::Linear);
  Seconds(0.25f);
  h.Pause();
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  // Longer than the whole tween, so paused time that counted would have finished it. It holds at 1
  // + 2 * 0.25 = 1.5 and needs the remaining 0.75 s after Play.
  Seconds(2);
  EXPECT_NEAR(target->localScale().x, 1.5f, 1e-3f);
  h.Play();
  Seconds(0.75f);
  EXPECT_FLOAT_EQ(target->localScale().x, 3);
}

TEST_F(TweenTest, SteadyStreamOfTweensReusesThePool) {
  const std::uint32_t pool = tweens.PoolSize();
  int done = 0;
  // Each tween lives about 6 frames while 8 new ones start per frame, so 1920 tweens pass through
  // a small number of slots. Without reuse the pool would have to grow.
  for (int frame = 0; frame < 240; ++frame) {
    for (int i = 0; i < 8; ++i)
      Tween::Scale(target, 1.0f + static_cast<float>(i), 0.1f).OnComplete([&done] { ++done; });
    engine.Frame(kFrame);
  }
  Seconds(0.2f);
  EXPECT_EQ(done, 240 * 8);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_EQ(tweens.PoolSize(), pool) << "about 56 alive at once fit in the first chunk";
}

// Uses no fixture, because the fixture would create a tween system. Setters, Complete and Kill
// must all cope with an empty handle or no system, without running OnComplete.
TEST(TweenWithoutSystemTest, CallsDoNothing) {
  Engine engine;
  GameObject* o = GameObject::Create("o");
  TweenHandle h = Tween::Scale(o->transform(), 2.0f, 1).SetEase(Ease::OutBack).OnComplete([] { FAIL(); });
  EXPECT_FALSE(h.IsActive());
  h.Complete(true);
  // 90 frames are 1.5 s, enough for a 1 s tween to have changed the scale if it existed.
  for (int i = 0; i < 90; ++i) engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1);
  EXPECT_EQ(Tween::Kill(o), 0);
}

TEST_F(TweenTest, NullTargetGivesAnEmptyHandle) {
  TweenHandle h = Tween::Scale(nullptr, 2.0f, 1);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace quorb::platform
