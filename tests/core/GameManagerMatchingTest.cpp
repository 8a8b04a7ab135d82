// Matching, removal and combos: the match check, gap closing and its combo, two tracks in
// reactions at once, the final ball, and the level's end.
#include <gtest/gtest.h>

#include "core/ports/FieldChests.h"
#include "platform/events/Port.h"

#include "platform/time/Time.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using C = BallColor;

// One ballsLineDestroyed event, cut down to what the tests compare. The defaulted equality takes
// the colours in order, so an expected Removal also fixes the sequence in which the balls were
// reported.
struct Removal {
  std::vector<C> colors;
  int combo;
  bool finalBall;
  bool operator==(const Removal&) const = default;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Removal; without it a failed comparison would show raw bytes instead of colour names.
void PrintTo(const Removal& r, std::ostream* os) {
  *os << "{";
  for (C c : r.colors) *os << BallColorName(c) << " ";
  *os << "combo " << r.combo << (r.finalBall ? " final" : "") << "}";
}

class GameManagerMatchingTest : public PlayFieldTest {
 protected:
  std::vector<Removal> removals;
  // Filled by the same handler as removals, one entry per event. Tests that clear removals leave
  // this list alone, so the two indices agree only until the first clear.
  std::vector<std::vector<platform::Vec3>> removedAt;
  platform::Subscription sub;

  // The event is static, so the handler can be attached before a level is loaded. A test that
  // rebuilds its scenario and still wants to record removals calls this again.
  void SetUp() override {
    sub = GameManager::ballsLineDestroyed.Subscribe(
        [this](std::span<const platform::Vec3> at, std::span<const BallConfig> configs, int combo, bool finalBall) {
          // Colours and places are copied out here because a span owns nothing, and what it views
          // need not outlive the call.
          Removal r{{}, combo, finalBall};
          for (const BallConfig& c : configs) r.colors.push_back(c.ballColor);
          removals.push_back(r);
          removedAt.emplace_back(at.begin(), at.end());
        });
  }
  // Leaves empty chains in a running level, for tests to lay out by hand. Clearing comes after the
  // start of play, so balls that the start may have put on a track do not mix with the laid-out
  // ones. A test that wants a win sets the level's count back to spawnedBalls() afterwards.
  void Field(int tracks = 1) {
    ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", s.StraightTracks(tracks, 60)));
    ASSERT_TRUE(s.StartPlay());
    s.ClearChains();
    s.Freeze();
    // Balls remain to be spawned, so an empty field is not yet a win.
    gm().SetLevelBallsCount(gm().spawnedBalls() + 100);
  }
  // placingBall stays set from the shot's insertion through every gap closing that follows, so its
  // fall marks the end of the whole reaction and not just of the first match.
  bool Idle(int t = 0) { return !s.track(t).placingBall; }
  Ball* At(double d, C color, BallType type = BallType::Common, int t = 0) {
    return s.PlaceBall(t, {type, color}, d);
  }
};

TEST_F(GameManagerMatchingTest, AShotCompletingThreeOfAColourRemovesThemWithComboOne) {
  Field();
  // The head stands at 20 and each further ball 0.6 lower: Blue 20, Red 19.4, Red 18.8, Blue 18.2.
  // The shot at 19.3 therefore makes the third Red.
  s.PlaceChain(0, {C::Blue, C::Red, C::Red, C::Blue}, 20);
  s.Shoot(0, C::Red, 19.3f);  // behind the first Red: between the two
  ASSERT_TRUE(s.RunUntil([&] { return Idle(); }, 3));
  ASSERT_EQ(removals.size(), 1u);
  EXPECT_EQ(removals[0], (Removal{{C::Red, C::Red, C::Red}, 1, false}));
  EXPECT_EQ(s.Colors(0), (std::vector<C>{C::Blue, C::Blue}));
  EXPECT_EQ(s.track(0).comboDict, 1) << "the Blue sides of the new gap close no combo: they touch only later";
}

TEST_F(GameManagerMatchingTest, FinalBallsAndBallsNotYetOnTheTrackAreSteppedOver) {
  Field();
  struct Case {
    const char* name;
    std::vector<std::pair<double, BallType>> balls;  // head first; every ball Red
    int interest;                                     // index of the ball of interest
    size_t removed;
    size_t left;
  };
  // In the first case the scan starts at 18.8 and passes over the final ball at 19.7 to reach the
  // Red at 20, so three match. In the second, the ball at distance 0 does not count although its
  // colour fits. In the third, the final ball is passed over but not counted, which leaves two,
  // too few to remove.
  const Case cases[] = {
      {"a final ball between Reds", {{20.0, BallType::Common}, {19.7, BallType::Final}, {19.4, BallType::Common},
                                     {18.8, BallType::Common}}, 3, 3, 0},  // the final ball goes after them
      {"a Red not yet on the track stays", {{1.8, BallType::Common}, {1.2, BallType::Common}, {0.6, BallType::Common},
                                            {0.0, BallType::Common}}, 2, 3, 1},
      {"two Reds only", {{20.0, BallType::Common}, {19.4, BallType::Common}, {18.8, BallType::Final}}, 1, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ClearChains();
    removals.clear();
    for (const auto& [d, type] : c.balls) At(d, C::Red, type);
    // CheckBalls scans around newBallDict, which a placed shot would otherwise set, so it has to
    // be filled in before the call.
    s.track(0).newBallDict = s.chain(0)[static_cast<size_t>(c.interest)];
    gm().CheckBalls(s.spline(0), true);
    // Only the first event is measured: where the track is emptied, the final ball follows in an
    // event of its own.
    EXPECT_EQ(removals.empty() ? 0u : removals[0].colors.size(), c.removed);
    EXPECT_EQ(s.chain(0).size(), c.left);
  }
}

// The order is nearest first on both sides: the balls behind going away from the middle one, then
// the middle one, then those ahead going away from it. With the middle at 18.8 that is 18.2, 17.6,
// 18.8, 19.4, 20, or x from -11.8 to -12.4, then -11.2, -10.6 and -10.
TEST_F(GameManagerMatchingTest, TheRemovalListRunsFromBehindThroughTheBallToAhead) {
  Field();
  s.PlaceChain(0, {C::Red, C::Red, C::Red, C::Red, C::Red}, 20);
  Ball* middle = s.chain(0)[2];
  s.track(0).newBallDict = middle;
  gm().CheckBalls(s.spline(0), true);
  ASSERT_EQ(removedAt.size(), 1u);
  std::vector<float> xs;
  for (const auto& p : removedAt[0]) xs.push_back(p.x);
  // Track 0 runs along x from -30: distance d is at x = d - 30.
  const std::vector<float> expected{20 - 3 * 0.6f - 30, 20 - 4 * 0.6f - 30, 20 - 2 * 0.6f - 30, 20 - 1 * 0.6f - 30,
                                    20 - 30};
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-3) << i;
}

TEST_F(GameManagerMatchingTest, AMatchingGapClosesRaisesTheComboAndTheSeamIsCheckedNext) {
  struct Case {
    const char* name;
    std::vector<C> chain;  // head first, from distance 30
    float shot;            // a Red shot
    std::vector<Removal> expected;
    int totalCombo;
  };
  // In the first case the second Red stands at 27.6 and the next Green at 27.0, so the shot at
  // 27.4 lands between them. The three Reds go, Green faces Green, and the gap closes with the
  // counter at 2; the four Greens then go, leaving Yellow facing Blue, which ends it. The total
  // counts gaps closed, not removals, so it is 1 in the second case too, where the two Greens
  // stay.
  const Case cases[] = {
      {"four Greens meet at the seam",
       {C::Yellow, C::Green, C::Green, C::Red, C::Red, C::Green, C::Green, C::Blue, C::Yellow},
       30 - 4 * 0.6f - 0.2f,
       {{{C::Red, C::Red, C::Red}, 1, false}, {{C::Green, C::Green, C::Green, C::Green}, 2, false}},
       1},
      {"two Greens at the seam: nothing more",
       {C::Yellow, C::Green, C::Red, C::Red, C::Green, C::Blue, C::Yellow},
       30 - 3 * 0.6f - 0.2f,
       {{{C::Red, C::Red, C::Red}, 1, false}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting first destroys the old scenario before the new one is built; a plain assignment
    // would have both alive for a moment.
    scenario.reset();
    scenario = std::make_unique<PlayFieldScenario>();
    PlayFieldScenario& f = *scenario;
    removals.clear();
    SetUp();
    ASSERT_TRUE(f.Load(R"({"ballCount": 10, "colors": 3})", f.StraightTracks(1, 60)));
    ASSERT_TRUE(f.StartPlay());
    f.ClearChains();
    f.Freeze();
    f.gm().SetLevelBallsCount(f.gm().spawnedBalls() + 100);
    double d = 30;
    for (C color : c.chain) {
      f.PlaceBall(0, {BallType::Common, color}, d);
      d -= 0.6;
    }
    f.Shoot(0, C::Red, c.shot);
    bool sawCombo2 = false;
    // The counter is back at 1 when the track falls idle, so the 2 can only be seen by looking
    // after every frame while the reaction runs.
    ASSERT_TRUE(f.RunUntil(
        [&] {
          sawCombo2 = sawCombo2 || f.track(0).comboDict == 2;
          return !f.track(0).placingBall;
        },
        5));
    EXPECT_TRUE(sawCombo2) << "the gap's closing counted";
    EXPECT_EQ(removals, c.expected);
    EXPECT_EQ(f.gm().totalComboPerLevel(), c.totalCombo);
    EXPECT_EQ(f.track(0).comboDict, 1) << "idle again";
    const auto p = f.Positions(0);
    for (size_t i = 1; i < p.size(); ++i) EXPECT_GT(p[i - 1], p[i]);
  }
}

TEST_F(GameManagerMatchingTest, TwoTracksInReactionsAtOnceAddUpTheirCombos) {
  Field(2);
  for (int t = 0; t < 2; ++t) {
    double d = 30;
    for (C color : {C::Yellow, C::Green, C::Green, C::Red, C::Red, C::Green, C::Green, C::Blue, C::Yellow}) {
      s.PlaceBall(t, {BallType::Common, color}, d);
      d -= 0.6;
    }
  }
  s.Shoot(0, C::Red, 30 - 4 * 0.6f - 0.2f);
  s.Shoot(1, C::Red, 30 - 4 * 0.6f - 0.2f);
  ASSERT_TRUE(s.RunUntil([&] { return Idle(0) && Idle(1); }, 5));
  ASSERT_EQ(removals.size(), 4u);
  // A removal reports 1 plus whatever each track's counter stands above 1. Here both counters are
  // still 1.
  EXPECT_EQ(removals[0].combo, 1);
  EXPECT_EQ(removals[1].combo, 2) << "track 0's gap already closes when track 1 matches";
  // Track 0's seam is matched while track 1's gap still counts as closing.
  EXPECT_EQ(removals[2], (Removal{{C::Green, C::Green, C::Green, C::Green}, 3, false}));
  // Track 0 has finished and its counter is 1 again, so only the one step of track 1 is added.
  EXPECT_EQ(removals[3], (Removal{{C::Green, C::Green, C::Green, C::Green}, 2, false}));
  EXPECT_EQ(gm().totalComboPerLevel(), 2);

  // Counters of 2 and 3 report 1 + 1 + 2.
  s.track(0).comboDict = 2;
  s.track(1).comboDict = 3;
  removals.clear();
  std::vector<Ball*> one{s.chain(0).front()};
  gm().RemoveBallsLine(one, RemovalFlags::None);
  ASSERT_EQ(removals.size(), 1u);
  EXPECT_EQ(removals[0].combo, 4);
  std::vector<Ball*> two{s.chain(1).front()};
  gm().RemoveBallsLine(two, RemovalFlags::External);
  EXPECT_EQ(removals[1].combo, 1) << "a bonus removal reports 1";
}

TEST_F(GameManagerMatchingTest, ClearingATrackByABonusTakesItsFinalBallAndWinsWhenAllAreSpawned) {
  Field();
  s.PlaceChain(0, {C::Red, C::Green}, 20);
  At(20 - 1.2, C::Blue, BallType::Final);
  // Takes back the reserve of 100 that Field() added, so no ball is left to come and an empty
  // track counts as won.
  gm().SetLevelBallsCount(gm().spawnedBalls());  // every ball spawned
  // The final ball is deliberately not in the list; the second event shows that it is taken
  // because no other ball remains.
  std::vector<Ball*> commons{s.chain(0)[0], s.chain(0)[1]};
  gm().RemoveBallsLine(commons, RemovalFlags::External);
  ASSERT_EQ(removals.size(), 2u);
  EXPECT_EQ(removals[0], (Removal{{C::Red, C::Green}, 1, false}));
  EXPECT_TRUE(removals[1].finalBall);
  EXPECT_TRUE(s.chain(0).empty());
  EXPECT_FALSE(gm().gameStarted);
  s.RunSeconds(1.1f);
  EXPECT_EQ(state(), GameState::LevelComplete) << "no chests: 1 s, then complete";
}

TEST_F(GameManagerMatchingTest, TheWonLevelWaitsForSoulsAndOpensItsChestsOneAfterAnother) {
  Field();
  int souls = 2;
  std::vector<std::pair<int, float>> opened;
  std::vector<double> openedAt;
  // A local class cannot use the variables of the function around it, so it reaches the test's
  // data through pointers, which are set before the registration.
  struct Chests : FieldChests {
    int* souls;
    std::vector<std::pair<int, float>>* opened;
    std::vector<double>* openedAt;
    int BallSoulsAlive() const override { return *souls; }
    int OpenedChestCount() const override { return 2; }
    void OpenChest(int i, float chance) override {
      opened->emplace_back(i, chance);
      openedAt->push_back(platform::Time::time());
    }
  } chests;
  chests.souls = &souls;
  chests.opened = &opened;
  chests.openedAt = &openedAt;
  // Declared after chests, so it is destroyed before the object it refers to.
  platform::Port<FieldChests>::Registration chestsAnswer{chests};
  At(20, C::Red);
  gm().SetLevelBallsCount(gm().spawnedBalls());
  // A copy, because the removal takes balls off the chain itself while it works through the list.
  std::vector<Ball*> all = s.chain(0);
  const double wonAt = platform::Time::time();
  gm().RemoveBallsLine(all, RemovalFlags::None);
  s.RunSeconds(2);
  EXPECT_TRUE(opened.empty()) << "souls still flying";
  souls = 0;
  s.RunFrames(1);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (std::pair<int, float>{0, 1.0f / 3}));
  // Two chests share 3 s, so the second opens 1.5 s after the first, and 1.6 s is just past that.
  // The further 1.5 s below reach 3.1 s, beyond the whole span.
  s.RunSeconds(1.6f);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_FLOAT_EQ(opened[1].second, 2.0f / 3);
  EXPECT_NEAR(openedAt[1] - openedAt[0], 1.5, 0.05) << "3 s for all chests";
  EXPECT_EQ(state(), GameState::InGame);
  s.RunSeconds(1.5f);
  EXPECT_EQ(state(), GameState::LevelComplete);
  EXPECT_GT(openedAt[0] - wonAt, 1.0);
}

TEST_F(GameManagerMatchingTest, EmptyingTheFieldOutsidePlayEndsNothing) {
  for (GameState st : {GameState::Menu, GameState::Loading, GameState::LevelStarting}) {
    SCOPED_TRACE(GameStateName(st));
    scenario.reset();
    scenario = std::make_unique<PlayFieldScenario>();
    PlayFieldScenario& f = *scenario;
    // A late runner, so that nothing moves the state on by itself.
    ASSERT_TRUE(f.Load(R"({"ballCount": 2, "colors": 3})", f.StraightTracks(1, 60, {}, 10)));
    f.RunSeconds(2.05f);
    GameManager::SetCurrGameState(st);
    // Both balls of the level count as spawned, so emptying the track would be a win in play; only
    // the state holds it back. The 1.5 s below outlast the 1 s after which a win without chests
    // completes.
    f.gm().SetSpawnedBalls(2);
    f.PlaceBall(0, {BallType::Common, C::Red}, 10);
    std::vector<Ball*> all = f.chain(0);
    f.gm().RemoveBallsLine(all, RemovalFlags::None);
    f.RunSeconds(1.5f);
    EXPECT_EQ(state(), st);
  }
}

TEST_F(GameManagerMatchingTest, ACheckWhoseBallHasLeftTheChainOnlyLooksAtTheGaps) {
  Field();
  // Once the Red at 29.4 is taken out, the chain is Green 30, Red 28.8, Red 25, Green 24.4. The
  // first gap has unlike sides and stays; the second has Red on both sides and closes.
  s.PlaceChain(0, {C::Green, C::Red, C::Red}, 30);
  s.PlaceChain(0, {C::Red, C::Green}, 25);
  Ball* gone = s.chain(0)[1];
  std::vector<Ball*> one{gone};
  gm().RemoveBallsLine(one, RemovalFlags::Silent);
  s.track(0).newBallDict = gone;
  // Set by hand as a placed shot would leave it. Otherwise the wait below would end at once,
  // before the gap had closed.
  s.track(0).placingBall = true;
  removals.clear();
  gm().CheckBalls(s.spline(0), false);
  EXPECT_TRUE(removals.empty()) << "no scan around a ball that is not there";
  EXPECT_EQ(s.track(0).comboDict, 2) << "but the Red gap is found and closes";
  ASSERT_TRUE(s.RunUntil([&] { return Idle(); }, 5));
  EXPECT_TRUE(removals.empty()) << "two Reds at the seam";
  const auto p = s.Positions(0);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_LT(p[1] - p[2], 0.6 + 0.5) << "the Reds touch";
}

TEST_F(GameManagerMatchingTest, BallsRunningIntoTheEndWhileLosingGoSilently) {
  Field();
  GameManager::SetCurrGameState(GameState::LevelEnding);
  // The track is 60 long, so this ball is already past its end and goes in the first frame.
  At(61, C::Red);
  s.RunFrames(1);
  EXPECT_TRUE(s.chain(0).empty());
  EXPECT_TRUE(removals.empty()) << "no score for balls the end takes";
}

}  // namespace
}  // namespace quorb::testing
