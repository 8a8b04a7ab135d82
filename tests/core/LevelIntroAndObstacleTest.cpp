// The intro runner, the moving tube segment on an obstacle, the frame tick, and the loader's
// events and obstacle placement.
#include <gtest/gtest.h>

#include "core/ports/ShooterLink.h"
#include "levels/ColorGateBinder.h"
#include "platform/events/Port.h"

#include "core/DelayedSplineFollower.h"
#include "core/TubeMover.h"
#include "core/UpdateProvider.h"
#include "platform/spline/PathFollower.h"
#include "platform/spline/TubeMesh.h"
#include "support/EventStandIn.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

// Drives the intro runner, the travelling obstacle segment, level unloading and the frame tick by
// loading small levels and stepping simulated time. The intro tests load a track file with a
// runner of known duration and look at the game state just before and just after the computed
// moments. The obstacle tests register a template first, because the level record refers to it by
// name, and then read the clip range of its tube. The loader's current level and obstacle are
// static state, so they are looked up through GameSceneLoader after a successful load.
class LevelIntroTest : public PlayFieldTest {
 protected:
  // Stands in for the player's gun: the test fires by raising `shots`.
  struct Gun : ShooterLink {
    EventStandIn<> shots{"onShooted"};
    platform::Subscription OnShooted(PortCallback listener) override {
      return shots.event.Subscribe([listener] { listener(); });
    }
  } gun;
  EventStandIn<>& shots = gun.shots;
  // A runner whose path takes 4 s (40 units at 10 per second) after its 2 s delay.
  std::string FourSecondRunner() {
    // Starts from a valid one-track level and adds just the runner. Both points share y and z, so
    // the path length is simply the difference in x.
    nlohmann::json t = nlohmann::json::parse(s.StraightTracks(1));
    t["introRunner"] = {{"delay", 2}, {"speed", 10}, {"points", {{0, 5, 0}, {40, 5, 0}}}};
    return t.dump();
  }
  DelayedSplineFollower* Runner() {
    // Call after a successful load: the callers dereference the result directly.
    return GameSceneLoader::Instantiatedlevel()->GetComponentInChildren<DelayedSplineFollower>(true);
  }
  bool RunnerVisible() { return Runner()->movingObject->activeSelf(); }
};

TEST_F(LevelIntroTest, WithoutAShotPlayBeginsWhenTheRunnerArrives) {
  ASSERT_TRUE(s.Load(R"({"ballCount": 10})", FourSecondRunner(), 4));
  EXPECT_FALSE(RunnerVisible()) << "hidden during the delay";
  // The checks lie close around each boundary: 2.1 s is just past the delay, 2.1 + 3.8 = 5.9 s is
  // just short of the arrival at 2 + 4 = 6 s, and 6.1 s is just past it.
  s.RunSeconds(2.1f);
  EXPECT_EQ(state(), GameState::LevelStarting);
  EXPECT_TRUE(RunnerVisible());
  s.RunSeconds(3.8f);
  EXPECT_EQ(state(), GameState::LevelStarting);
  s.RunSeconds(0.2f);
  EXPECT_EQ(state(), GameState::InGame) << "about 6 s after the level was created";
  EXPECT_TRUE(RunnerVisible()) << "arrived: it glows on for a while";
  // Now 6.1 + 3.1 = 9.2 s in, a little over 3 s after the arrival.
  s.RunSeconds(3.1f);
  EXPECT_FALSE(RunnerVisible());
}

TEST_F(LevelIntroTest, AShotDuringTheRunStartsPlayAndHidesTheRunnerAtOnce) {
  platform::Port<ShooterLink>::Registration gunAnswer{gun};
  ASSERT_TRUE(s.Load(R"({"ballCount": 10})", FourSecondRunner(), 4));
  // Half a second into the run and long before the arrival at 6 s, so only the shot can explain
  // the change of state.
  s.RunSeconds(2.5f);
  ASSERT_EQ(state(), GameState::LevelStarting);
  shots.Raise();
  EXPECT_EQ(state(), GameState::InGame);
  EXPECT_FALSE(RunnerVisible());
  // Compared exactly further down, since a stopped follower must not advance at all.
  const double stoppedAt = Runner()->gameObject()->GetComponentInChildren<platform::PathFollower>(true)->percent();
  shots.Raise();  // no longer listening
  s.RunSeconds(1);
  EXPECT_EQ(Runner()->gameObject()->GetComponentInChildren<platform::PathFollower>(true)->percent(), stoppedAt);
}

class ObstacleTest : public PlayFieldTest {
 protected:
  TubeMover* mover = nullptr;
  platform::TubeMesh* tube = nullptr;
  std::vector<platform::TrackSpline*> gates;
  // Collects the tracks handed over for colour binding in call order, so a test can tell which
  // came first.
  struct Gates : ColorGateBinder {
    explicit Gates(std::vector<platform::TrackSpline*>* b) : bound(b) {}
    std::vector<platform::TrackSpline*>* bound;
    void BindColorGate(platform::GameObject*, platform::TrackSpline* t) override { bound->push_back(t); }
  } gateAnswer{&gates};
  // Declared last, so it is destroyed before the answer and the vector it leads to.
  platform::Port<ColorGateBinder>::Registration gateRegistration;

  void LoadWithSegment(bool startFromEnd) {
    // Has to be in place before the load: a test reads gates right after it, before running a
    // frame.
    gateRegistration.Begin(gateAnswer);
    // The segment is 0.1 long and must end by 0.9, so its start travels between 0.1 and 0.9 - 0.1
    // = 0.8.
    nlohmann::json segment = {{"kind", "obstacle"},
                              {"tubeMover", {{"speed", 0.2}, {"from", 0.1}, {"to", 0.9}, {"length", 0.1},
                                             {"startFromEnd", startFromEnd}}}};
    std::string error;
    auto lt = LevelTemplate::FromJson(segment, "test_segment", "seg.json", s.engine.templates(), &error);
    ASSERT_TRUE(lt) << error;
    lt->Register(s.engine.templates());
    ASSERT_TRUE(s.Load(R"({"ballCount": 10, "Obstacle": "test_segment"})", s.StraightTracks(2), 1, &error)) << error;
    platform::GameObject* o = GameSceneLoader::instantiatedObstacle();
    ASSERT_NE(o, nullptr);
    mover = o->GetComponent<TubeMover>();
    tube = o->GetComponent<platform::TubeMesh>();
  }
  double Start() const { return tube->clipFrom(); }
};

TEST_F(ObstacleTest, TheSegmentSitsOnTheFirstTrackAndTravelsOnlyInPlay) {
  LoadWithSegment(false);
  EXPECT_EQ(tube->track(), s.spline(0)) << "the level's first track";
  ASSERT_FALSE(gates.empty());
  EXPECT_EQ(gates.front(), s.spline(0));
  s.RunFrames(1);
  EXPECT_NEAR(Start(), 0.1, 1e-6);
  s.RunSeconds(1);
  EXPECT_NEAR(Start(), 0.1, 1e-6) << "Menu: it waits";
  ASSERT_TRUE(s.StartPlay());
  EXPECT_NEAR(Start(), 0.1, 1e-6) << "and through LevelStarting";
  // The travel of 0.7 at 0.2 per second takes 3.5 s, so the segment is read right where it turns.
  s.RunSeconds(3.5f);
  EXPECT_NEAR(Start(), 0.8, 0.01) << "from 0.1 to 0.8 in 3.5 s";
  EXPECT_NEAR(tube->clipTo() - Start(), 0.1, 1e-5);
  // On the way back 1.75 s cover 0.35, and 0.8 - 0.35 = 0.45.
  s.RunSeconds(1.75f);
  EXPECT_NEAR(Start(), 0.45, 0.01) << "and back";
  gm().bonusTimeScale = 0;  // a time pause
  s.RunFrames(1);             // the segment shows the step it took last frame
  // Taken after that frame, or the comparison would include its step.
  const double held = Start();
  s.RunSeconds(1);
  EXPECT_NEAR(Start(), held, 1e-6);
}

TEST_F(ObstacleTest, StartingFromTheEndItFirstRunsTowardsTheStart) {
  LoadWithSegment(true);
  s.RunFrames(1);
  EXPECT_NEAR(Start(), 0.8, 1e-5);
  ASSERT_TRUE(s.StartPlay());
  s.RunSeconds(1);
  EXPECT_NEAR(Start(), 0.6, 0.01);
}

TEST_F(ObstacleTest, UnloadingRemovesLevelAndObstacleAndRaisesBothEventsInOrder) {
  LoadWithSegment(false);
  std::vector<std::string> events;
  // Subscribed after the load, so the list holds just the events of the unload.
  auto a = GameSceneLoader::OnLevelLoadStart.Subscribe([&] { events.push_back("start"); });
  auto b = GameSceneLoader::OnLevelLoaded.Subscribe([&] { events.push_back("loaded"); });
  platform::GameObject* level = GameSceneLoader::Instantiatedlevel();
  platform::GameObject* obstacle = GameSceneLoader::instantiatedObstacle();
  GameSceneLoader::UnLoadCurrentLevel();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "loaded"}));
  EXPECT_EQ(GameSceneLoader::Instantiatedlevel(), nullptr);
  EXPECT_EQ(GameSceneLoader::instantiatedObstacle(), nullptr);
  // The loader already answers null, but the objects live until the frame ends. The handles must
  // be made before that frame, while the raw pointers are still valid.
  const platform::Handle<platform::GameObject> l(level), o(obstacle);
  s.RunFrames(1);
  EXPECT_FALSE(l) << "destroyed with the frame";
  EXPECT_FALSE(o);
}

TEST(UpdateProviderTest, OneTickObjectRaisesOnUpdateEveryFrameAcrossSceneLoads) {
  platform::Engine engine;
  engine.RegisterScene("A", [](platform::Scene&) {});
  engine.LoadScene("A");
  // Two calls must still leave one tick object; a second would give 4 ticks after two frames.
  UpdateProvider::CreateInstanceBinder();
  UpdateProvider::CreateInstanceBinder();
  int ticks = 0;
  auto sub = UpdateProvider::OnUpdate.Subscribe([&] { ++ticks; });
  engine.Frame(1.0f / 60);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(ticks, 2) << "one object, one raise per frame";
  engine.LoadScene("A");
  // Had the scene load destroyed the tick object the count would stay at 2, and a doubled one
  // would bring it to 4.
  engine.Frame(1.0f / 60);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace quorb::testing
