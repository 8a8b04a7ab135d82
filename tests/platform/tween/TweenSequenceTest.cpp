// Sequences (timeline placement, call-backs, completing) and loops of tweens and sequences.
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace quorb::platform {
namespace {

using testing::ExpectNear;
using testing::kFrame;
using testing::Trace;

// Gives the tests four plain floats to animate and a shared example timeline. Call-backs made by
// Note add their name to trace, so one comparison checks both which ones ran and in what order.
class TweenSequenceTest : public testing::TweenFixture {
 protected:
  // The setters write here by reference. A value still at 0 means that its tween has not moved it
  // yet.
  float a = 0, b = 0, c = 0, d = 0;
  // Runs from 0 to 1 without easing, so the value equals the fraction of the duration that has
  // passed.
  TweenHandle Linear(float& value, float duration) {
    return Tween::Float(0, 1, duration, [&value](float v) { value = v; }).SetEase(Ease::Linear);
  }
  // A at 0–1, B joined at 0–0.5, C inserted at 0.25–0.75, a pause to 1.5, "c1" at 1.5,
  // D at 1.5–2.5, "c2" inserted at 0.75.
  SequenceHandle Timeline() {
    // Append and AppendInterval move the end of the timeline, while Join, Insert and
    // InsertCallback place things by time. The end goes from 1 to 1.5 to 2.5, and because C and
    // "c2" lie inside that span, adding them after "c1" does not shift D.
    SequenceHandle s = Tween::Sequence();
    s.Append(Linear(a, 1))
        .Join(Linear(b, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("c1"))
        .Insert(0.25f, Linear(c, 0.5f))
        .InsertCallback(0.75f, Note("c2"));
    s.Append(Linear(d, 1)).OnComplete(Note("done"));
    return s;
  }
};

TEST_F(TweenSequenceTest, TweensAndCallbacksPlayAtTheirPlaceOnTheTimeline) {
  SequenceHandle s = Timeline();
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  struct Step {
    float untilSeconds;
    float a, b, c, d;
    Trace trace;
  };
  // At 0.25 s B is half done, 0.25 / 0.5, and C is only starting. At 0.5 s C stands at (0.5 -
  // 0.25) / 0.5 = 0.5. The traces are cumulative, and "c2" comes before "c1" although it was added
  // later, because its time is earlier.
  const Step steps[] = {
      {0.25f, 0.25f, 0.5f, 0, 0, {}},
      {0.5f, 0.5f, 1, 0.5f, 0, {}},
      {1.0f, 1, 1, 1, 0, {"c2"}},
      {1.5f, 1, 1, 1, 0, {"c2", "c1"}},
      {2.0f, 1, 1, 1, 0.5f, {"c2", "c1"}},
      {2.5f, 1, 1, 1, 1, {"c2", "c1", "done"}},
  };
  float now = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.untilSeconds);
    // Seconds advances by an amount, whereas the table holds absolute times, hence the difference.
    Seconds(step.untilSeconds - now);
    now = step.untilSeconds;
    EXPECT_NEAR(a, step.a, 1e-3f);
    EXPECT_NEAR(b, step.b, 1e-3f);
    EXPECT_NEAR(c, step.c, 1e-3f);
    EXPECT_NEAR(d, step.d, 1e-3f);
    EXPECT_EQ(trace, step.trace);
  }
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u) << "its tweens went with it";
}

TEST_F(TweenSequenceTest, CompleteJumpsToTheEndRunningCallbacksOnlyWhenAsked) {
  for (bool withCallbacks : {true, false}) {
    SCOPED_TRACE(withCallbacks ? "with call-backs" : "without call-backs");
    // The fixture is shared by both passes, so values and trace from the first would otherwise
    // hide a failure in the second.
    a = b = c = d = 0;
    trace.clear();
    SequenceHandle s = Timeline();
    s.OnKill(Note("kill"));
    // Stops before 0.75 s, so no call-back has run yet and the trace comes from Complete alone.
    Seconds(0.5f);
    s.Complete(withCallbacks);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FLOAT_EQ(d, 1);
    // Without call-backs the "done" of OnComplete is left out as well, but OnKill still runs, as
    // the sequence is removed either way.
    EXPECT_EQ(trace, withCallbacks ? (Trace{"c2", "c1", "done", "kill"}) : (Trace{"kill"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
  }
}

TEST_F(TweenSequenceTest, OneLongUpdateRunsEverythingInTimelineOrder) {
  SequenceHandle s = Timeline();
  s.SetUpdate(true);
  // The single frame passes the times of both call-backs and the end at 2.5 s, so their order must
  // come from the timeline and not from separate updates.
  engine.Frame(10.0f);  // real time is not capped
  EXPECT_EQ(trace, (Trace{"c2", "c1", "done"}));
  EXPECT_FLOAT_EQ(d, 1);
}

TEST_F(TweenSequenceTest, EachTweenStartsFromWhereThePreviousLeftIt) {
  // The chest bounce: squash, jump while stretching, land, then a punch.
  target->SetLocalPosition({0, 10, 0});
  SequenceHandle s = Tween::Sequence();
  s.Append(Tween::Scale(target, {0.9f, 1.2f, 1}, 0.05f).SetEase(Ease::OutSine))
      .Append(Tween::LocalMoveY(target, 70, 0.15f).SetEase(Ease::OutQuad))
      .Join(Tween::Scale(target, {1, 0.9f, 1}, 0.15f).SetEase(Ease::OutQuad))
      .Append(Tween::LocalMoveY(target, 10, 0.3f).SetEase(Ease::InQuad))
      .Join(Tween::Scale(target, 1.0f, 0.3f).SetEase(Ease::InQuad))
      .Append(Tween::PunchScale(target, {0, -0.1f, 0}, 0.3f))
      .OnComplete(Note("free"));
  // Joined tweens add nothing here: 0.05 + 0.15 + 0.3 + 0.3 = 0.8.
  EXPECT_NEAR(s.Duration(), 0.8f, 1e-6f);
  // 0.05 + 0.15 s is the end of the jump, where height and stretch have both just arrived.
  Seconds(0.2f);
  ExpectNear(target->localPosition(), {0, 70, 0});
  ExpectNear(target->localScale(), {1, 0.9f, 1});
  Seconds(0.6f);
  ExpectNear(target->localPosition(), {0, 10, 0});
  // The punch returns to the scale it began from, which the landing had brought back to 1.
  ExpectNear(target->localScale(), {1, 1, 1});
  EXPECT_EQ(trace, (Trace{"free"}));
}

TEST_F(TweenSequenceTest, SequenceWaitsForItsDelayAndFreezesOnGameTime) {
  SequenceHandle s = Tween::Sequence();
  s.Append(Linear(a, 1)).SetDelay(0.5f);
  Seconds(0.5f);
  EXPECT_NEAR(a, 0, 1e-4f);
  Time::SetTimeScale(0);
  // A second at time scale 0 must not count. Otherwise the tween, whose delay has just run out,
  // would be finished here.
  Seconds(1);
  EXPECT_NEAR(a, 0, 1e-4f);
  // The time scale is global, so it is put back for the rest of this test and for whatever runs
  // next.
  Time::SetTimeScale(1);
  Seconds(0.5f);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
}

TEST_F(TweenSequenceTest, RestartLoopsRewindAndRepeatTheCallbacks) {
  SequenceHandle s = Tween::Sequence();
  // One pass lasts 1 s. After 1.5 s one pass is complete and the second is half-way; the call-back
  // at the end of a pass runs before OnStepComplete, and OnComplete follows only the last pass.
  s.Append(Tween::MoveX(target, 1, 1).SetEase(Ease::Linear))
      .AppendCallback(Note("end of pass"))
      .SetLoops(2, LoopType::Restart)
      .OnStepComplete(Note("step"))
      .OnComplete(Note("done"));
  Seconds(1.5f);
  EXPECT_NEAR(target->position().x, 0.5f, 1e-3f) << "back at the start, half-way again";
  EXPECT_EQ(trace, (Trace{"end of pass", "step"}));
  Seconds(0.5f);
  EXPECT_NEAR(target->position().x, 1, 1e-6f);
  EXPECT_EQ(trace, (Trace{"end of pass", "step", "end of pass", "step", "done"}));
}

TEST_F(TweenSequenceTest, YoyoSequencePlaysBackwardsOnOddCycles) {
  SequenceHandle s = Tween::Sequence();
  s.Append(Tween::MoveX(target, 2, 1).SetEase(Ease::Linear))
      .InsertCallback(0.5f, Note("middle"))
      .SetLoops(2, LoopType::Yoyo);
  // The second cycle runs backwards from 2, so after 1.5 s x is 2 * (1 - 0.5) = 1.
  Seconds(1.5f);
  EXPECT_NEAR(target->position().x, 1, 1e-3f);
  Seconds(0.25f);
  EXPECT_NEAR(target->position().x, 0.5f, 1e-3f);
  // Going back, "middle" is due at 1.5 s. The trace is compared at 1.75 s, clear of that boundary,
  // where a rounding error in the frame times cannot decide the result.
  EXPECT_EQ(trace, (Trace{"middle", "middle"})) << "passed once each way";
  Seconds(0.25f);
  EXPECT_NEAR(target->position().x, 0, 1e-6f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, NestedTweensAreControlledThroughTheirSequence) {
  TweenHandle inner = Linear(a, 1);
  SequenceHandle s = Tween::Sequence();
  s.Append(inner);
  // Once appended, the inner tween ignores these three calls. Kill would make it inactive,
  // Complete would put a at 1 and Pause would hold it at 0, so the checks below tell them apart.
  inner.Kill();
  inner.Complete(true);
  inner.Pause();
  EXPECT_TRUE(inner.IsActive());
  Seconds(0.5f);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  s.Kill();
  // Ending the sequence ends the tweens inside it, which their own handles then report.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, StartedSequencesAndUsedTweensCannotBeAddedTo) {
  SequenceHandle s = Tween::Sequence();
  s.Append(Linear(a, 1));
  TweenHandle running = Linear(b, 1);
  // One frame starts the sequence and the separate tween, which is the condition for both refusals
  // below.
  Frames(1);
  s.Append(Linear(c, 1));  // the sequence has started: refused
  SequenceHandle other = Tween::Sequence();
  other.Append(running);    // already playing on its own: refused
  // The durations show the refusals: the sequence keeps its 1 s, and the other one stays empty at
  // 0.
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  EXPECT_FLOAT_EQ(other.Duration(), 0);
  // Both refused tweens last 1 s and still run to the end, so a refused Append neither kills nor
  // pauses its argument.
  Seconds(1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 1) << "the refused tween plays on its own";
}

TEST_F(TweenSequenceTest, DestroyedTargetInsideASequenceIsSkippedAndTheRestPlaysOn) {
  GameObject* doomed = GameObject::Create("doomed");
  Transform* gone = doomed->transform();
  SequenceHandle s = Tween::Sequence();
  s.Append(Tween::Scale(gone, 3.0f, 1))
      .Join(Tween::Scale(target, 3.0f, 1).SetEase(Ease::Linear))
      .AppendCallback(Note("after"))
      .OnComplete(Note("done"));
  Seconds(0.25f);
  // Destroyed a quarter of the way through, while its tween is playing. The joined tween and the
  // call-back at 1 s must still finish by 1.25 s.
  GameObject::Destroy(doomed);
  Seconds(1);
  EXPECT_FLOAT_EQ(target->localScale().x, 3);
  EXPECT_EQ(trace, (Trace{"after", "done"}));
}

TEST_F(TweenSequenceTest, KillInsideASequenceCallbackStopsTheRest) {
  SequenceHandle s = Tween::Sequence();
  s.AppendCallback([&] {
     trace.push_back("first");
     // Kills the sequence from inside its own update, so the update must stop walking the timeline
     // once this call-back returns.
     s.Kill();
   })
      .AppendInterval(0.5f)
      .AppendCallback(Note("never"))
      .Append(Linear(a, 1));
  Seconds(2);
  EXPECT_EQ(trace, (Trace{"first"}));
  // The last tween never got to write its start value or anything after it.
  EXPECT_EQ(a, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// [SECTION] Loops of single tweens

TEST_F(TweenSequenceTest, LoopsRestartOrYoyo) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float seconds;
    float value;  // of a 1 s linear tween from 0 to 1
    int steps;
    bool complete;
  };
  // After 1.25 s one cycle is complete and a quarter of the next has passed: restart gives 0.25,
  // yoyo runs back and gives 1 - 0.25 = 0.75. At 5.25 s five cycles are complete, so the sixth is
  // again a backward one for yoyo. An even number of yoyo cycles ends at 0, an odd number at 1.
  const Case cases[] = {
      {"restart, into the second cycle", 2, LoopType::Restart, 1.25f, 0.25f, 1, false},
      {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25f, 0.75f, 1, false},
      {"yoyo, even count ends at the start", 2, LoopType::Yoyo, 2, 0, 2, true},
      {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, 3, 1, 3, true},
      {"restart, ends at the end", 3, LoopType::Restart, 3, 1, 3, true},
      {"endless", -1, LoopType::Restart, 5.25f, 0.25f, 5, false},
      {"endless yoyo", -1, LoopType::Yoyo, 5.25f, 0.75f, 5, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Outside the range of the tween, so a setter that never ran is not taken for a correct 0.
    float value = -1;
    int steps = 0;
    bool complete = false;
    TweenHandle h = Tween::Float(0, 1, 1, [&value](float v) { value = v; })
                        .SetEase(Ease::Linear)
                        .SetLoops(k.loops, k.type)
                        .OnStepComplete([&steps] { ++steps; })
                        .OnComplete([&complete] { complete = true; });
    Seconds(k.seconds);
    EXPECT_NEAR(value, k.value, 1e-3f);
    EXPECT_EQ(steps, k.steps);
    EXPECT_EQ(complete, k.complete);
    EXPECT_EQ(h.IsActive(), !k.complete);
    // The endless cases are still active here, and their functions refer to locals of this pass.
    // Left running, they would write to dead variables during the next case.
    h.Kill();
  }
}

TEST_F(TweenSequenceTest, EndlessLoopRunsUntilKilled) {
  TweenHandle h = Tween::LocalMoveX(target, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnKill(Note("kill"));
  // 120 cycles of 0.5 s, enough to show that -1 is not treated as a small count.
  Seconds(60);
  EXPECT_TRUE(h.IsActive());
  h.Kill();
  EXPECT_EQ(trace, (Trace{"kill"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, CompletingAnEndlessLoopEndsItsCurrentCycle) {
  float value = 0;
  TweenHandle h = Tween::Float(0, 1, 1, [&value](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete(Note("done"));
  Seconds(1.25f);  // on the way back
  // An endless loop has no last cycle to jump to, so Complete finishes the one in progress. That
  // is the second, going back from 1 to 0, hence the 0 below.
  h.Complete(true);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_EQ(trace, (Trace{"done"}));
}

TEST_F(TweenSequenceTest, CompletingALoopingTweenEndsOnItsLastCycle) {
  TweenHandle h = Tween::Scale(target, 2.0f, 1).SetLoops(2, LoopType::Yoyo);
  Seconds(0.5f);
  // Called during the first cycle. Finishing only that one would leave the scale at 2, so the end
  // must be worked out from the full loop count.
  h.Complete(false);
  EXPECT_FLOAT_EQ(target->localScale().x, 1) << "two yoyo cycles end where they began";
}

}  // namespace
}  // namespace quorb::platform
