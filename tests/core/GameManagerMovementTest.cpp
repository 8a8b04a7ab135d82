// Chain movement and speed: the push, fast start and refill, the slow-down, the track end and
// LevelEnding, the timed speed change, the short speed-up and the rewind.
#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using platform::Time;

// LevelSpeed is the speed a chain settles at, and a track's changedSpeed the one it moves at now.
// Tests that want steady motion set both alike, because a chain that is too fast is slowed frame
// by frame. Some tests run frames; others call a movement method directly, which then uses the
// deltaTime of the last frame run.
class GameManagerMovementTest : public PlayFieldTest {
 protected:
  // A loaded level in play with everything spawned and the chains standing still.
  void FrozenField(int tracks = 1, float length = 40, int number = 1) {
    ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", s.StraightTracks(tracks, length), number));
    ASSERT_TRUE(s.StartPlay());
    s.ClearChains();
    s.Freeze();
  }
};

TEST_F(GameManagerMovementTest, TheTailPushesTheChainAndBallsAheadOfAGapStandStill) {
  FrozenField();
  s.PlaceChain(0, {BallColor::Red, BallColor::Green}, 20);
  s.PlaceChain(0, {BallColor::Blue, BallColor::Yellow}, 10);
  const double dt = 1.0 / 60;
  // A speed of 6 over a sixtieth of a second is a step of 0.1. With a spacing of 0.6 the tail goes
  // from 9.4 to 9.5 and pushes Blue from 10 to 10.1; the push ends at the gap, so Green and Red
  // stay.
  gm().LevelSpeed = 6;
  s.track(0).changedSpeed = 6;
  s.RunFrames(1);
  const auto p = s.Positions(0);
  EXPECT_NEAR(p[3], 10 - s.size() + 6 * dt, 1e-4) << "the tail moves by speed × frame";
  EXPECT_NEAR(p[2], p[3] + s.size(), 1e-4) << "the ball ahead keeps one spacing";
  EXPECT_NEAR(p[0], 20, 1e-5) << "ahead of the gap nothing moves";
  EXPECT_NEAR(p[1], 20 - s.size(), 1e-5);
}

TEST_F(GameManagerMovementTest, BackwardMovesOnlyTheHeadUntilItClosesUpOnTheNextBall) {
  FrozenField();
  s.PlaceBall(0, {BallType::Common, BallColor::Red}, 20);
  s.PlaceBall(0, {BallType::Common, BallColor::Red}, 15);
  std::vector<Ball*> run = s.chain(0);
  platform::Time::SetTimeScale(1);
  // Without a frame run at time scale 1 the direct calls below would have no frame time to turn
  // their speed into a step.
  s.RunFrames(1);  // a frame for deltaTime
  const double step = gm().moveBallsBackward(s.track(0), run, 120);
  EXPECT_NEAR(step, 2.0, 1e-4);
  EXPECT_NEAR(run[0]->position(), 18, 1e-4);
  EXPECT_DOUBLE_EQ(run[1]->position(), 15);
  // 180 units per second make a step of 3, from 18 to 15, right onto the second ball. That ball
  // has to give way by one spacing, to 14.4.
  gm().moveBallsBackward(s.track(0), run, 120 * 1.5f);
  EXPECT_NEAR(run[0]->position(), 15, 1e-4);
  EXPECT_NEAR(run[1]->position(), 15 - s.size(), 1e-4) << "closed up, both move";
}

// A ball whose object hangs under another, or whose pose someone listens to, cannot take the
// plain write the rest of the chain takes; the push and the pull place it the ordinary way,
// in its turn, and the chain keeps its spacing through it.
TEST_F(GameManagerMovementTest, BallsThatNeedMoreThanAPlainWriteKeepTheirPlaceInTheChain) {
  struct Listener : platform::Component {
    int heard = 0;
    void OnTransformChanged(platform::Transform&) override { ++heard; }
  };
  FrozenField();
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue, BallColor::Yellow, BallColor::Red, BallColor::Green},
               20);
  std::vector<Ball*> run = s.chain(0);
  platform::GameObject* holder = platform::GameObject::Create("holder");
  holder->transform()->SetPosition({0, 0, 3});
  // With the parent moved and turned, the ball's local position is no longer its world position,
  // so a place on the track written as a local one would put the ball visibly elsewhere.
  holder->transform()->SetEulerAngles({0, 30, 0});
  run[1]->transform()->SetParent(holder->transform());
  auto* listener = platform::GameObject::Create("listener")->AddComponent<Listener>();
  run[4]->transform()->SetChangeListener(listener);
  platform::Time::SetTimeScale(1);
  s.RunFrames(1);  // a frame for deltaTime
  const platform::TrackSpline* track = s.track(0).computer();
  int heard = 0;
  // The same chain is pushed one unit and then pulled back one, so the second pass starts from
  // where the first left it and the listener's count runs on from 1 to 2.
  for (const bool backward : {false, true}) {
    SCOPED_TRACE(backward ? "pulled" : "pushed");
    const double head = run[0]->position();
    if (backward)
      gm().moveBallsBackward(s.track(0), run, 60);
    else
      gm().moveBalls(s.track(0), run, 60, 0);
    EXPECT_NEAR(run[0]->position(), head + (backward ? -1 : 1), 1e-4) << "a step of one unit";
    for (size_t i = 0; i < run.size(); ++i) {
      if (i > 0) {
        EXPECT_NEAR(run[i - 1]->position() - run[i]->position(), s.size(), 1e-4) << i;
      }
      // The spacing check above reads only the distances the balls hold. This one compares the
      // object's world position with the track, which is what a wrong write to the parented ball
      // would upset.
      const platform::Vec3 at = track->EvaluateAtDistance(run[i]->position()).position;
      EXPECT_LT((run[i]->transform()->position() - at).Magnitude(), 2e-4f) << i;
    }
    EXPECT_EQ(listener->heard, ++heard) << "the listened ball is written once, and heard";
  }
  run[1]->transform()->SetParent(nullptr);
  run[4]->transform()->SetChangeListener(nullptr);
}

TEST_F(GameManagerMovementTest, FastStartAndRefillDependOnLevelTracksAndCounts) {
  struct Case {
    const char* name;
    int level, tracks, spawned, onChain;
    float factor;  // of calculatedSpeed; 0: unchanged
  };
  // Track length 50: S = R = 15 with the plain shares, S = 22.5 and R = 20 on one track from level 5.
  // S is a float product (0.3 × 50 lands a hair above 15), so the cases keep clear of the edge.
  const Case cases[] = {
      {"fast start while fewer than S spawned", 3, 1, 14, 14, 20},
      {"no fast start past S", 3, 1, 16, 16, 0},
      {"refill while the chain is short", 3, 1, 30, 14, 10},
      {"level 5, one track: S grows", 5, 1, 20, 20, 20},
      {"level 5, one track: R grows", 5, 1, 30, 19, 10},
      {"level 4, one track: plain", 4, 1, 16, 16, 0},
      {"level 7, two tracks: plain, P per track", 7, 2, 32, 16, 0},
      {"level 7, two tracks: fast start", 7, 2, 28, 16, 20},
      {"two balls left to spawn: none", 3, 1, 58, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scenario.reset();
    scenario = std::make_unique<PlayFieldScenario>();
    PlayFieldScenario& f = *scenario;
    ASSERT_TRUE(f.Load(R"({"ballCount": 60, "colors": 3})", f.StraightTracks(c.tracks, 50), c.level));
    // The state is set directly and no frame is run, so CalculateSpeed sees exactly the counts
    // laid out here, with no ball spawned or moved in between.
    GameManager::SetCurrGameState(GameState::InGame);
    f.gm().SetSpawnedBalls(c.spawned);
    for (int i = 0; i < c.onChain; ++i) f.PlaceBall(0, {BallType::Common, BallColor::Red}, 30 - i * f.size());
    // Starts at the settled speed, so a case without a factor shows that the call left it alone.
    f.track(0).changedSpeed = f.gm().calculatedSpeed();
    f.gm().CalculateSpeed(f.spline(0));
    const float expected = c.factor > 0 ? f.gm().calculatedSpeed() * c.factor : f.gm().calculatedSpeed();
    EXPECT_FLOAT_EQ(f.track(0).changedSpeed, expected);
    EXPECT_EQ(f.gm().IsBallsRollingOut, c.factor > 0);
  }
}

TEST_F(GameManagerMovementTest, AFastChainSlowsDownByTwentyUnitsPerSecondPerSecond) {
  FrozenField();
  gm().LevelSpeed = 1;
  s.track(0).changedSpeed = 20;
  // Each frame takes off a third of a unit per second, so 20 comes down to 1 in frame 57. The last
  // three frames check that it stops there instead of falling on.
  for (int frame = 1; frame <= 60; ++frame) {
    s.RunFrames(1);
    const float expected = std::max(20.0f - frame * 20.0f / 60.0f, 1.0f);
    ASSERT_NEAR(s.track(0).changedSpeed, expected, 1e-3) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(s.track(0).changedSpeed, 1.0f);
}

// The next test sets CanLose; this one does not, so the ball at the end only leads to requests and
// play goes on.
TEST_F(GameManagerMovementTest, ABallAtTheEndAsksForTheSecondChanceAtMostOncePerSecond) {
  FrozenField(1, 20);
  s.PlaceBall(0, {BallType::Common, BallColor::Red}, 21);  // past the end: the place is clamped to it
  s.RunFrames(1);
  EXPECT_EQ(s.secondChanceRequests, 1);
  // 0.9 s after the first request nothing new may come; with the 0.2 s below it is 1.1 s, and the
  // second is due.
  s.RunSeconds(0.9f);
  EXPECT_EQ(s.secondChanceRequests, 1) << "not again within the second";
  s.RunSeconds(0.2f);
  EXPECT_EQ(s.secondChanceRequests, 2);
  EXPECT_EQ(s.chain(0).size(), 1u) << "the ball keeps standing at the end";
  EXPECT_EQ(state(), GameState::InGame);
}

TEST_F(GameManagerMovementTest, WhenLosingIsAllowedTheChainsRaceIntoTheEndAndTheLevelIsLost) {
  FrozenField(1, 20);
  gm().LevelSpeed = 1;
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue}, 19.99);
  GameManager::CanLose = true;
  // At speed 1 the head covers about 0.017 in a frame and has only 0.01 to go, so it reaches the
  // end in the first frame.
  s.track(0).changedSpeed = 1;
  std::vector<float> speeds;
  ASSERT_TRUE(s.RunUntil(
      [&] {
        // Speeds are noted only while the level is ending, one per frame, so neighbouring entries
        // are one frame apart and their ratio is 1 + 2/60, about 1.033.
        if (state() == GameState::LevelEnding) speeds.push_back(s.track(0).changedSpeed);
        return state() == GameState::GameOver;
      },
      5));
  EXPECT_TRUE(s.chain(0).empty());
  ASSERT_GE(speeds.size(), 2u);
  EXPECT_NEAR(speeds[1] / speeds[0], 1 + 2.0 / 60, 1e-3) << "speed grows by twice itself per second";
  ASSERT_FALSE(s.analytics.empty());
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the line and leaves the value of level_time open.
  EXPECT_EQ(s.analytics.back().rfind("game_over level=1 score=0 combo=0 bonuses_used=0 level_time=", 0), 0u)
      << s.analytics.back();
  EXPECT_FALSE(gm().gameStarted);
}

TEST_F(GameManagerMovementTest, ATimedStopHoldsForItsGameTimeThenRampsUpOverOneSecond) {
  FrozenField();
  gm().LevelSpeed = 3;
  std::vector<float> progress;
  auto sub = GameManager::timedSpeedChangeProgress.Subscribe([&](float p) { progress.push_back(p); });
  // Holds a scale of 0 for 5 s of play. 2 s before the pause and 2.9 s after it make 4.9, still
  // held; 0.25 s more make 5.15, early in the ramp; one further second makes 6.15, past its end at
  // 6.
  gm().StartTimedSpeedChange(5, 0);
  s.RunSeconds(2);
  GameManager::SetCurrGameState(GameState::Pause);
  s.RunSeconds(3);  // pauses do not count
  GameManager::SetCurrGameState(GameState::InGame);
  s.RunSeconds(2.9f);
  EXPECT_FLOAT_EQ(gm().bonusTimeScale, 0) << "still holding after 4.9 s of play";
  s.RunSeconds(0.25f);
  EXPECT_GT(gm().bonusTimeScale, 0.0f);
  EXPECT_LT(gm().bonusTimeScale, 0.5f) << "ramping up";
  s.RunSeconds(1);
  EXPECT_FLOAT_EQ(gm().bonusTimeScale, 1);
  ASSERT_GE(progress.size(), 3u);
  // The last report is left out of the comparison and checked on its own below.
  for (size_t i = 1; i + 1 < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_FLOAT_EQ(progress.back(), 1);
  EXPECT_FALSE(gm()._timeChangeRoutine.IsRunning());
}

TEST_F(GameManagerMovementTest, AShortSpeedUpRacesForAThirdOfASecondOfRealTime) {
  FrozenField();
  gm().ShortSpeedUp();
  EXPECT_FLOAT_EQ(gm().lineSpeedMultiplier, 10);
  EXPECT_TRUE(gm().IsLineSpeedingUp());
  GameManager::SetCurrGameState(GameState::Pause);
  s.RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(gm().lineSpeedMultiplier, 1) << "real time runs on in a pause";
  EXPECT_FALSE(gm().IsLineSpeedingUp());

  GameManager::SetCurrGameState(GameState::InGame);
  gm().ShortSpeedUp();
  // The multiplier is still 10 from the call just before. With the roll-out flag set, the next
  // call puts it back to 1 at once, without any frame being run.
  gm().IsBallsRollingOut = true;
  gm().ShortSpeedUp();  // stops the running one and starts none
  EXPECT_FLOAT_EQ(gm().lineSpeedMultiplier, 1);
  EXPECT_FALSE(gm().IsLineSpeedingUp());
}

TEST_F(GameManagerMovementTest, ARewindPullsTheChainBackByTheGapAndItsKnockBack) {
  FrozenField(1, 40);
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue, BallColor::Yellow}, 30);
  gm().RewindAllLines();
  // Makes sure the rewind has started; if it had not, the wait below would succeed at once with
  // nothing moved.
  ASSERT_TRUE(s.track(0).moveBallLineRoutine.IsRunning());
  EXPECT_TRUE(s.track(0).lineMovedBackwardDict);
  ASSERT_TRUE(s.RunUntil([&] { return !s.track(0).moveBallLineRoutine.IsRunning(); }, 5));
  const double moved = 30 - s.Positions(0)[0];
  // The pull of 8 and the knock-back of 2.4 make 10.4. With the slack on both sides, the head has
  // to end between 18.6 and 19.71.
  EXPECT_GT(moved, 8 - 0.1 + 2.4 - 0.01);
  EXPECT_LT(moved, 8 + 2.4 + 1.0) << "pull plus knock-back, with the last frame's step";
  const auto p = s.Positions(0);
  for (size_t i = 1; i < p.size(); ++i) EXPECT_NEAR(p[i - 1] - p[i], s.size(), 1e-4) << "the chain stays closed";
}

}  // namespace
}  // namespace quorb::testing
