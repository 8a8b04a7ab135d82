// The chain at the two edges of its track: new balls enter at the start one spacing apart; a
// chain whose head is still behind the start returns at ten times the settled speed; the fast
// roll-out stops at its start line and when fewer than three balls are left to spawn; and while
// the level is being lost every ball that reaches the end, and only such a ball, is taken off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/time/Time.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using C = BallColor;

constexpr float kLength = 60;  // world units of the one straight track
constexpr float kFrame = PlayFieldScenario::kFrame;

class GameManagerTrackEdgesTest : public PlayFieldTest {
 protected:
  // A level in play with empty chains standing still; `toSpawn` balls are left to spawn.
  void Field(int toSpawn = 0) {
    ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", s.StraightTracks(1, kLength)));
    ASSERT_TRUE(s.StartPlay());
    s.ClearChains();
    s.Freeze();
    gm().SetLevelBallsCount(gm().spawnedBalls() + toSpawn);
  }
  Ball* At(double d, C color = C::Red) { return s.PlaceBall(0, {BallType::Common, color}, d); }
};

// [SECTION] Spawning at the track start

TEST_F(GameManagerTrackEdgesTest, ANewBallEntersOnlyOnceTheTailIsOneSpacingFromTheStart) {
  struct Case {
    const char* name;
    std::vector<double> chain;  // head first
    bool spawns;
  };
  Field(100);
  const double size = s.size();
  const Case cases[] = {
      {"an empty track", {}, true},
      {"the tail just short of one spacing", {size - 1e-3}, false},
      {"the tail exactly one spacing along", {size}, true},
      {"the tail further along", {size + 0.25}, true},
      {"the tail near the start, the head far along", {10, 10 - size, 10 - 2 * size, size / 2}, false},
      {"the tail behind the start", {0.5, 0.5 - size}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ClearChains();
    for (double d : c.chain) At(d);
    const int spawnedBefore = gm().spawnedBalls();
    gm().TrySpawnNewBall(s.spline(0));
    ASSERT_EQ(s.chain(0).size(), c.chain.size() + (c.spawns ? 1 : 0));
    EXPECT_EQ(gm().spawnedBalls(), spawnedBefore + (c.spawns ? 1 : 0));
    if (c.spawns) {
      EXPECT_DOUBLE_EQ(s.chain(0).back()->position(), 0) << "the new ball is the tail, at the start";
    }
  }
}

TEST_F(GameManagerTrackEdgesTest, ARollingChainSpawnsInTheFirstFrameItsTailHasMovedOneSpacing) {
  ASSERT_TRUE(s.Load(R"({"ballCount": 40, "colors": 3})", s.StraightTracks(1, kLength)));
  ASSERT_TRUE(s.StartPlay());
  // The tail after every frame: what the next frame's spawn check sees.
  struct Tail {
    const Ball* ball;
    double position;
  };
  std::vector<Tail> tails;
  struct Spawn {
    size_t frame;  // index into `tails` of the frame that spawned
    const Ball* oldTail;
    double oldTailAt, newBallAt;
  };
  std::vector<Spawn> spawns;
  auto sub = GameManager::BallSpawned.Subscribe([&](Ball* ball) {
    const auto& chain = s.chain(0);
    if (chain.size() < 2) return;  // the first ball has nothing ahead of it
    const Ball* old = chain[chain.size() - 2];
    spawns.push_back({tails.size(), old, old->position(), ball->position()});
  });
  // Through the fast start (several frames per spacing) and then at the settled speed.
  ASSERT_TRUE(s.RunUntil(
      [&] {
        if (!s.chain(0).empty()) tails.push_back({s.chain(0).back(), s.chain(0).back()->position()});
        return gm().spawnedBalls() >= gm().levelBallsCount();
      },
      60));
  ASSERT_GE(spawns.size(), 30u);
  for (size_t i = 0; i < spawns.size(); ++i) {
    SCOPED_TRACE("spawn " + std::to_string(i + 2));
    const Spawn& sp = spawns[i];
    EXPECT_DOUBLE_EQ(sp.newBallAt, 0);
    EXPECT_GE(sp.oldTailAt, s.size()) << "the old tail has made room";
    // The frame before, its check saw the tail where it stood two frames back.
    ASSERT_GE(sp.frame, 2u);
    const Tail& seenBefore = tails[sp.frame - 2];
    ASSERT_EQ(seenBefore.ball, sp.oldTail) << "a spacing takes more than one frame at these speeds";
    EXPECT_LT(seenBefore.position, s.size()) << "and had not when the frame before checked";
  }
}

// [SECTION] A head behind the start

TEST_F(GameManagerTrackEdgesTest, AChainWhoseHeadIsBehindTheStartReturnsAtTenTimesTheSettledSpeed) {
  struct Case {
    const char* name;
    double head;          // the head's place; the chain is three touching balls
    float overrideSpeed;  // 0: the chain's own rule
    float expectedSpeed;  // of the tail, units per second
  };
  // Settled speed 3; the track's current speed 2 (say, slowing from a fast start).
  const Case cases[] = {
      {"the head behind the start", -0.4, 0, 30},
      {"the whole chain behind the start", -3, 0, 30},
      {"the head at the start exactly", 0, 0, 2},
      {"the head on the track, the rest behind", 0.3, 0, 2},
      {"an override speed wins", -0.4, 7, 7},
  };
  Field();
  gm().LevelSpeed = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ClearChains();
    for (int i = 0; i < 3; ++i) At(c.head - i * s.size());
    s.track(0).changedSpeed = 2;
    ASSERT_FLOAT_EQ(platform::Time::deltaTime(), kFrame);
    std::vector<Ball*>& chain = s.chain(0);
    const double tailBefore = chain.back()->position();
    const double moved = gm().moveBalls(s.track(0), chain, c.overrideSpeed, 0);
    EXPECT_NEAR(moved, c.expectedSpeed * kFrame, 1e-5);
    EXPECT_NEAR(chain.back()->position() - tailBefore, c.expectedSpeed * kFrame, 1e-5);
    EXPECT_NEAR(chain[1]->position() - chain[2]->position(), s.size(), 1e-5) << "the balls ahead are pushed on";
  }
}

TEST_F(GameManagerTrackEdgesTest, AChainPushedBehindTheStartComesBackFastThenSlowsDown) {
  Field();
  gm().LevelSpeed = 1.5f;
  s.track(0).changedSpeed = 1.5f;
  s.PlaceChain(0, {C::Red, C::Green, C::Blue}, -2);
  std::vector<double> steps;
  double last = s.chain(0).back()->position();
  while (s.chain(0).front()->position() < 1 && steps.size() < 600) {
    s.RunFrames(1);
    steps.push_back(s.chain(0).back()->position() - last);
    last = s.chain(0).back()->position();
  }
  ASSERT_GE(steps.size(), 3u);
  EXPECT_NEAR(steps.front(), 15 * kFrame, 1e-5) << "ten times 1.5 while the head is behind the start";
  EXPECT_NEAR(steps.back(), 1.5 * kFrame, 1e-5) << "the settled speed once it is on the track";
}

// [SECTION] Where the roll-out stops

TEST_F(GameManagerTrackEdgesTest, TheRollOutStopsAtTheStartLineAndWhenFewerThanThreeBallsAreLeft) {
  struct Case {
    const char* name;
    int levelBalls, spawned, onChain;
    float startShare = 0.3f;    // startLineLength
    float startMultiplier = 1;  // the level's startLineLengthMultiplier
    float factor = 0;           // of the settled speed; 0: no roll-out
  };
  // One track of 50 at level 1: S = R = 15 with the plain shares.
  const Case cases[] = {
      {"fast start, three left", 10, 7, 7, 0.3f, 1, 20},
      {"fast start, two left", 10, 8, 8},
      {"fast start, one left", 10, 9, 9},
      {"refill, three left", 60, 57, 5, 0.3f, 1, 10},
      {"refill, two left", 60, 58, 5},
      {"a start line twice as long reaches 30", 100, 29, 29, 0.3f, 2, 20},
      {"a start line twice as long stops past 30", 100, 31, 31, 0.3f, 2},
      {"a start share above the whole track counts as the whole track", 100, 49, 49, 1.5f, 1, 20},
      {"and stops past it", 100, 51, 51, 1.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartScenario();
    PlayFieldScenario& f = *scenario;
    ASSERT_TRUE(f.Load(R"({"ballCount": )" + std::to_string(c.levelBalls) + R"(, "colors": 3})",
                       f.StraightTracks(1, 50)));
    GameManager::SetCurrGameState(GameState::InGame);
    GameManager::startLineLengthMultiplier = c.startMultiplier;
    f.gm().startLineLength = c.startShare;
    f.gm().SetSpawnedBalls(c.spawned);
    for (int i = 0; i < c.onChain; ++i) f.PlaceBall(0, {BallType::Common, C::Red}, 30 - i * f.size());
    f.track(0).changedSpeed = f.gm().calculatedSpeed();
    f.gm().CalculateSpeed(f.spline(0));
    EXPECT_EQ(f.gm().IsBallsRollingOut, c.factor > 0);
    EXPECT_FLOAT_EQ(f.track(0).changedSpeed, f.gm().calculatedSpeed() * (c.factor > 0 ? c.factor : 1));
  }
}

// [SECTION] The track end while the level is being lost

TEST_F(GameManagerTrackEdgesTest, WhileLosingEveryBallAtTheEndAndOnlySuchABallIsTakenOff) {
  struct Case {
    const char* name;
    std::vector<double> chain;  // head first, ahead of a ball near the start that keeps the level going
    bool placing;               // a shot is being inserted on the track
    size_t left;                // of the balls laid out
  };
  const Case cases[] = {
      {"a ball short of the end stays", {kLength - 0.1}, false, 1},
      {"a ball at the end goes", {kLength}, false, 0},
      {"a ball past the end goes", {kLength + 1}, false, 0},
      {"the balls at the end go, the ones behind them stay", {kLength + 2, kLength + 1, kLength - 0.5}, false, 1},
      {"nothing goes while a shot is being inserted", {kLength + 1}, true, 1},
  };
  Field();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::SetCurrGameState(GameState::InGame);  // emptying the field while losing would end the level
    s.ClearChains();
    for (double d : c.chain) At(d);
    At(5);
    GameManager::SetCurrGameState(GameState::LevelEnding);
    s.track(0).placingBall = c.placing;
    // A forced step of almost nothing, so the places are the ones laid out.
    gm().moveBalls(s.track(0), s.chain(0), 0, 1e-6f);
    EXPECT_EQ(s.chain(0).size(), c.left + 1);
    if (!c.placing) {
      for (Ball* b : s.chain(0)) EXPECT_LT(b->position(), kLength) << "no ball at the end is left";
    }
    s.track(0).placingBall = false;
  }
  EXPECT_EQ(state(), GameState::LevelEnding);
}

TEST_F(GameManagerTrackEdgesTest, AChainRunningIntoTheEndIsTakenOffAsItArrivesAndTheLevelIsLost) {
  Field();
  gm().LevelSpeed = 3;
  s.track(0).changedSpeed = 3;
  s.PlaceChain(0, {C::Red, C::Green, C::Blue, C::Yellow}, kLength - 0.2);
  GameManager::SetCurrGameState(GameState::LevelEnding);
  int frames = 0;
  while (!s.chain(0).empty() && frames < 300) {
    s.RunFrames(1);
    ++frames;
    for (Ball* b : s.chain(0)) ASSERT_LT(b->position(), kLength) << "frame " << frames << ": a ball left at the end";
  }
  EXPECT_TRUE(s.chain(0).empty());
  EXPECT_LT(frames, 60) << "the chain races into the end";
  EXPECT_EQ(state(), GameState::GameOver);
}

}  // namespace
}  // namespace quorb::testing
