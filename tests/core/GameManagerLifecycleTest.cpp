// The level's state machine driven through the real loader and frame loop: load, the 2 s wait,
// the intro runner, pause on focus loss, unload and reset.
#include <gtest/gtest.h>

#include "core/MagnetEffect.h"
#include "platform/time/Time.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using platform::Time;

constexpr const char* kTenBalls = R"({"ballCount": 10, "colors": 3})";

// Loads no level of its own, so each test decides whether and when to load one, and some work on
// the bare state machine.
class GameManagerLifecycleTest : public PlayFieldTest {};

TEST_F(GameManagerLifecycleTest, LevelStartsTwoSecondsAfterLoadingAndTheRunnerStartsPlay) {
  std::vector<std::pair<GameState, GameState>> changes;
  // Subscribed before loading, so a state change raised by the load itself would also be in the
  // list and break the exact comparison below.
  auto sub = GameManager::gameStateChanged.Subscribe([&](GameState a, GameState b) { changes.emplace_back(a, b); });
  ASSERT_TRUE(s.Load(kTenBalls, s.StraightTracks(1)));
  ASSERT_EQ(gm().tracks().size(), 1u);
  EXPECT_FALSE(gm().gameStarted);

  // The two steps bracket the wait: at 1.95 s the state is still Menu, and at 1.95 + 0.1 = 2.05 s
  // the level has started.
  s.RunSeconds(1.95f);
  EXPECT_EQ(state(), GameState::Menu);
  s.RunSeconds(0.1f);
  EXPECT_EQ(state(), GameState::LevelStarting);
  EXPECT_TRUE(gm().gameStarted);
  ASSERT_FALSE(s.analytics.empty());
  EXPECT_EQ(s.analytics.back(), "level_start level=1");
  EXPECT_TRUE(s.chain(0).empty()) << "nothing spawns before play begins";

  ASSERT_TRUE(s.StartPlay()) << "the runner arrives and starts play";
  const std::vector<std::pair<GameState, GameState>> expected{{GameState::Menu, GameState::LevelStarting},
                                                              {GameState::LevelStarting, GameState::InGame}};
  EXPECT_EQ(changes, expected);
  s.RunFrames(2);
  EXPECT_FALSE(s.chain(0).empty()) << "InGame spawns";
}

TEST_F(GameManagerLifecycleTest, UnloadingResetsEverythingAndReturnsToMenu) {
  ASSERT_TRUE(s.Load(kTenBalls, s.StraightTracks(2)));
  ASSERT_TRUE(s.StartPlay());
  s.RunSeconds(1);
  // Makes sure there are balls to return; otherwise the checks after unloading could pass on an
  // empty level.
  ASSERT_GT(gm().GetTotalBallCount(), 0);
  // Collected up front because unloading empties the track list, and with it the way to the
  // chains.
  std::vector<platform::GameObject*> balls;
  for (int t = 0; t < 2; ++t)
    for (Ball* b : s.chain(t)) balls.push_back(b->gameObject());

  PlayFieldSetup::UnloadLevel();
  EXPECT_EQ(state(), GameState::Menu);
  EXPECT_TRUE(gm().tracks().empty());
  EXPECT_FALSE(gm().gameStarted);
  EXPECT_EQ(gm().spawnedBalls(), 0);
  EXPECT_EQ(gm().totalComboPerLevel(), 0);
  EXPECT_EQ(GameSceneLoader::Instantiatedlevel(), nullptr);
  for (platform::GameObject* b : balls) EXPECT_FALSE(b->activeSelf()) << "every ball is back in the pool";
  // The checks above must hold as soon as UnloadLevel returns; the magnets are given two frames.
  s.RunFrames(2);
  EXPECT_TRUE(MagnetEffect::magnetEffectsList.empty()) << "the level's magnets went back with it";
}

TEST_F(GameManagerLifecycleTest, SettingTheSameStateRaisesNothingAndKeepsTheTimeScale) {
  int raised = 0;
  auto sub = GameManager::gameStateChanged.Subscribe([&](GameState, GameState) { ++raised; });
  // Half speed is neither the 0 of a pause nor the 1 of play, so a write of either value by the
  // setter would show.
  Time::SetTimeScale(0.5f);
  GameManager::SetCurrGameState(GameState::Menu);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(GameManagerLifecycleTest, FocusLossPausesOnlyInPlayAndLeavingFromPauseIsReported) {
  struct Case {
    GameState before;
    bool pauses;
  };
  const Case cases[] = {{GameState::Menu, false},          {GameState::Loading, false},
                        {GameState::LevelStarting, true},  {GameState::InGame, true},
                        {GameState::LevelEnding, false},   {GameState::GameOver, false},
                        {GameState::LevelComplete, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(GameStateName(c.before));
    GameManager::SetCurrGameState(c.before);
    s.engine.ApplicationFocus(false);
    EXPECT_EQ(state() == GameState::Pause, c.pauses);
    if (c.pauses) {
      EXPECT_EQ(Time::timeScale(), 0.0f);
      s.engine.ApplicationFocus(false);
      EXPECT_EQ(state(), GameState::Pause) << "a second loss changes nothing";
    }
    // Leaves every case in InGame. The fourth case, InGame itself, therefore begins with a call
    // that changes nothing, and the two pausing cases see the time scale go from 0 back to 1.
    GameManager::SetCurrGameState(GameState::InGame);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "every change ends a pause";
  }
  // Drops whatever the loop's state changes reported, so the counts below belong to the two pauses
  // that follow.
  s.analytics.clear();
  GameManager::SetCurrGameState(GameState::Pause);
  GameManager::SetCurrGameState(GameState::InGame);
  EXPECT_TRUE(s.analytics.empty()) << "Pause to InGame is not an exit";
  GameManager::SetCurrGameState(GameState::Pause);
  GameManager::SetCurrGameState(GameState::Menu);
  ASSERT_EQ(s.analytics.size(), 1u);
  EXPECT_EQ(s.analytics[0], "level_exit level=1 score=0");
}

TEST_F(GameManagerLifecycleTest, ASecondPlayFieldDestroysItselfAndChangesNothing) {
  GameManager* first = GameManager::Instance;
  platform::GameObject* other = platform::GameObject::Create("SecondGameManager");
  other->AddComponent<GameManager>();
  // Gives the second manager a frame to be removed; its object stays, with no components left on
  // it.
  s.RunFrames(1);
  EXPECT_EQ(GameManager::Instance, first);
  EXPECT_EQ(other->ComponentCount(), 0);
}

TEST_F(GameManagerLifecycleTest, LoadingTheSameLevelTwiceRegistersItsTracksAnew) {
  ASSERT_TRUE(s.Load(kTenBalls, s.StraightTracks(1)));
  // Kept for comparison: the same level data must still produce a new level object and a new
  // spline.
  platform::GameObject* first = GameSceneLoader::Instantiatedlevel();
  platform::TrackSpline* firstTrack = s.spline(0);
  ASSERT_TRUE(s.Load(kTenBalls, s.StraightTracks(1)));
  EXPECT_NE(GameSceneLoader::Instantiatedlevel(), first);
  EXPECT_FALSE(first->activeSelf()) << "the first copy is gone before the second plays";
  ASSERT_EQ(gm().tracks().size(), 1u);
  EXPECT_NE(s.spline(0), firstTrack);
  EXPECT_NE(s.track(0).magnet(), nullptr) << "the new track found its own magnet";
}

TEST_F(GameManagerLifecycleTest, ReloadingWhileAShotFliesReturnsTheShotAndEveryBall) {
  ASSERT_TRUE(s.Load(kTenBalls, s.StraightTracks(1)));
  ASSERT_TRUE(s.StartPlay());
  s.RunSeconds(0.5f);
  ASSERT_FALSE(s.chain(0).empty());
  const float at = static_cast<float>(s.chain(0).front()->position());
  // The shot starts 8 units below the front ball's place on the track, far enough to be in flight
  // after two frames, so the reload interrupts it.
  platform::Transform* shot = s.ShotVisual(s.spline(0)->EvaluateAtDistance(at).position + platform::Vec3{0, -8, 0});
  gm().AddBall(at, BallConfig{BallType::Common, BallColor::Red}, shot, s.spline(0));
  s.RunFrames(2);
  ASSERT_TRUE(shot->gameObject()->activeSelf()) << "still flying";

  ASSERT_TRUE(s.Load(kTenBalls, s.StraightTracks(1)));
  EXPECT_FALSE(shot->gameObject()->activeSelf());
  EXPECT_TRUE(s.chain(0).empty());
  EXPECT_FALSE(s.track(0).placingBall);
  // Long enough to pass the two-second wait of the new level. The manager's total must equal the
  // length of the single chain, so a ball counted from the old level would make the two differ.
  s.RunSeconds(3);
  EXPECT_EQ(gm().GetTotalBallCount(), static_cast<int>(s.chain(0).size())) << "no ball of the old level survives";
}

}  // namespace
}  // namespace quorb::testing
