// Inserting a shot ball: where it goes, what is pushed, when the check runs, quick shots and a
// shot lost with its chain.
#include <gtest/gtest.h>

#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using C = BallColor;

class GameManagerInsertionTest : public PlayFieldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", s.StraightTracks(1, 60)));
    ASSERT_TRUE(s.StartPlay());
    s.ClearChains();
    s.Freeze();
  }
  bool Settled() { return !s.track(0).placingBall; }
};

struct InsertionCase {
  const char* name;
  std::vector<std::pair<double, std::vector<C>>> runs;  // head distance, colours head first
  float hit;
  std::vector<C> order;  // the chain afterwards, head first (the shot is Magenta)
  float slot;            // in units of the spacing from `slotFrom`
  double slotFrom;
  int pushed;            // front balls pushed forward by a spacing
};

TEST_F(GameManagerInsertionTest, TheShotGoesIntoItsSlotAndPushesWhatIsAheadOfIt) {
  const double z = 0.6;  // the spacing (ball scale)
  const InsertionCase cases[] = {
      {"behind the closest ball", {{20, {C::Red, C::Green, C::Blue}}}, 19.3f,
       {C::Red, C::Green, C::Magenta, C::Blue}, 1, 20 - 2 * z, 2},
      {"exactly at the closest ball counts as behind it", {{20, {C::Red, C::Green, C::Blue}}}, float(20 - z),
       {C::Red, C::Green, C::Magenta, C::Blue}, 1, 20 - 2 * z, 2},
      // In chain order the shot goes before the tail; the next push puts it ahead of the tail.
      {"behind the tail: the whole chain moves up", {{20, {C::Red, C::Green, C::Blue}}}, 17.5f,
       {C::Red, C::Green, C::Magenta, C::Blue}, 0, 20 - 2 * z, 3},
      {"ahead of the head: nothing is pushed", {{20, {C::Red, C::Green, C::Blue}}}, 21.0f,
       {C::Magenta, C::Red, C::Green, C::Blue}, 1, 20, 0},
      {"into a wide gap: the part ahead stays", {{30, {C::Red, C::Green}}, {20, {C::Blue, C::Yellow}}}, 20.3f,
       {C::Red, C::Green, C::Magenta, C::Blue, C::Yellow}, 1, 20, 0},
  };
  for (const InsertionCase& c : cases) {
    SCOPED_TRACE(c.name);
    s.ClearChains();
    for (const auto& [head, colors] : c.runs) {
      double d = head;
      for (C color : colors) {
        s.PlaceBall(0, {BallType::Common, color}, d);
        d -= z;
      }
    }
    const std::vector<Ball*> before = s.chain(0);
    const std::vector<double> was = s.Positions(0);

    s.Shoot(0, C::Magenta, c.hit);
    EXPECT_TRUE(s.track(0).placingBall);
    EXPECT_NEAR(s.track(0).currNewBallTargetDistanceDict, c.slotFrom + c.slot * z, 1e-4);
    ASSERT_TRUE(s.RunUntil([&] { return Settled(); }, 3));
    s.RunFrames(1);  // the frame loop's push puts a ball inserted behind the tail ahead of it

    EXPECT_EQ(s.Colors(0), c.order);
    int pushed = 0;
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i]->position() >= was[i] + z - 1e-4) ++pushed;
    EXPECT_EQ(pushed, c.pushed);
    const auto p = s.Positions(0);
    for (size_t i = 1; i < p.size(); ++i) EXPECT_GT(p[i - 1], p[i]) << "head first, in place order";
  }
}

TEST_F(GameManagerInsertionTest, TheCheckRunsAShortWhileAfterThePlacingAndThePush) {
  s.PlaceChain(0, {C::Red, C::Green, C::Blue}, 20);
  s.Shoot(0, C::Magenta, 19.3f);
  EXPECT_EQ(gm().ballsAddWithoutCheck, 1);
  ASSERT_TRUE(s.track(0).placingBallRoutine.IsRunning());
  ASSERT_TRUE(s.track(0).moveBallLineRoutine.IsRunning()) << "the front part makes room";
  ASSERT_TRUE(s.RunUntil([&] { return s.track(0).newBallInPlaceDict == true; }, 2));
  EXPECT_TRUE(s.track(0).placingBall) << "placed, not yet checked";
  ASSERT_TRUE(s.RunUntil([&] { return !s.track(0).placingBall; }, 2));
  EXPECT_EQ(gm().ballsAddWithoutCheck, 0);
  EXPECT_EQ(gm().totalBallsWithAdd(), 10 + 1);
}

TEST_F(GameManagerInsertionTest, ThreeQuickShotsAreMatchedInPlaceWithoutClosingGaps) {
  // Green, [gap], Red Red … the three shots are far apart, so nothing else is touched.
  s.PlaceChain(0, {C::Blue, C::Yellow, C::Blue, C::Yellow, C::Blue, C::Yellow, C::Blue, C::Yellow}, 30);
  std::vector<int> counters;
  s.Shoot(0, C::Green, 29.7f);
  counters.push_back(gm().ballsAddWithoutCheck);
  s.RunFrames(1);
  s.Shoot(0, C::Green, 28.5f);
  counters.push_back(gm().ballsAddWithoutCheck);
  s.RunFrames(1);
  s.Shoot(0, C::Green, 27.3f);
  counters.push_back(gm().ballsAddWithoutCheck);
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 3})) << "each new shot completes the last flight without a check";
  EXPECT_EQ(s.chain(0).size(), 10u) << "two shots placed at once";
  ASSERT_TRUE(s.RunUntil([&] { return !s.track(0).placingBall; }, 3));
  EXPECT_EQ(gm().ballsAddWithoutCheck, 0);
  EXPECT_EQ(s.chain(0).size(), 11u);
  EXPECT_EQ(s.track(0).comboDict, 1);
  EXPECT_FALSE(s.track(0).moveBallLineRoutine.IsRunning()) << "matched in place: no gap closes";
}

TEST_F(GameManagerInsertionTest, AShotLostWithItsChainReleasesTheTrack) {
  s.PlaceChain(0, {C::Red, C::Green, C::Blue}, 20);
  s.Shoot(0, C::Magenta, 19.3f);
  platform::GameObject* visual = s.track(0).newBallTransformDict.Get();
  ASSERT_NE(visual, nullptr);
  gm().SetLevelBallsCount(gm().spawnedBalls() + 5);  // balls remain to be spawned: no win
  std::vector<Ball*> all = s.chain(0);
  gm().RemoveBallsLine(all, RemovalFlags::External);  // a bonus takes the whole chain mid-flight
  s.RunFrames(1);  // the flight sees the empty chain at its next step
  EXPECT_TRUE(s.chain(0).empty()) << "no ball is inserted into an emptied chain";
  EXPECT_FALSE(visual->activeSelf()) << "the flying look went back to the pool";
  EXPECT_FALSE(s.track(0).placingBall) << "the track is not left blocked";

  gm().LevelSpeed = 1;
  s.RunSeconds(0.5f);
  EXPECT_FALSE(s.chain(0).empty()) << "the track spawns again";
}

TEST_F(GameManagerInsertionTest, ShotsOnUnknownTracksAreIgnored) {
  s.PlaceChain(0, {C::Red, C::Green, C::Blue}, 20);
  gm().AddBall(19, BallConfig{}, s.ShotVisual({}), nullptr);
  EXPECT_FALSE(s.track(0).placingBall);
  EXPECT_EQ(gm().totalBallsWithAdd(), 10);
}

}  // namespace
}  // namespace quorb::testing

namespace quorb::testing {
namespace {

// The place in chain order is worked out when the shot hits; balls taken ahead of it during its
// flight must not put it behind the track's final ball. Found by the soak: there, a run of shots
// behind the final ball made a gap across it that no pull could close, and the chain was pulled
// back for ever.
TEST_F(GameManagerInsertionTest, AShotBehindTheTailStaysAheadOfTheFinalBallWhenBallsGoDuringItsFlight) {
  s.PlaceChain(0, {C::Red, C::Green, C::Blue, C::Yellow}, 20);
  Ball* final = s.PlaceBall(0, {BallType::Final, C::Red}, 20 - 4 * 0.6);
  s.Shoot(0, C::Magenta, 17.0f);  // behind the tail
  ASSERT_TRUE(s.track(0).placingBallRoutine.IsRunning());
  std::vector<Ball*> head{s.chain(0).front()};
  gm().RemoveBallsLine(head, RemovalFlags::External);  // a bonus takes a ball ahead mid-flight
  ASSERT_TRUE(s.RunUntil([&] { return Settled(); }, 3));
  s.RunFrames(1);
  ASSERT_EQ(s.chain(0).size(), 5u);
  EXPECT_EQ(s.chain(0).back(), final) << "the final ball stays last";
  EXPECT_EQ(s.Colors(0), (std::vector<C>{C::Green, C::Blue, C::Yellow, C::Magenta, C::Red}));
}

}  // namespace
}  // namespace quorb::testing
