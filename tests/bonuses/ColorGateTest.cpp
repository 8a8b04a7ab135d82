// A colour gate on a track: a plain ball of its track crossing it takes the next of the
// level's colours, once per crossing in either direction; and the moving segment of the shipped
// levels carries one, bound to the track it runs on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BonusScenario.h"
#include "bonuses/BallOnLineColorizer.h"
#include "core/TubeMover.h"
#include "levels/GameSceneLoader.h"
#include "platform/app/Assets.h"
#include "platform/spline/PathCursor.h"
#include "presentation/FieldChestTemplates.h"
#include "presentation/TrackEffectTemplates.h"
#include "support/LogCapture.h"

namespace quorb::testing {
namespace {

using platform::GameObject;

class ColorGateTest : public ::testing::Test {
 protected:
  BonusScenario b;
  PlayFieldScenario& s = b.s;

  // A gate at the middle of track `track` (distance 20: x 0), bound to `target`.
  BallOnLineColorizer* Gate(int track, platform::TrackSpline* target) {
    GameObject* o = GameObject::Create("Gate");
    auto* cursor = o->AddComponent<platform::PathCursor>();
    cursor->SetMode(platform::PathCursor::Mode::Percent);
    cursor->SetTrack(s.spline(track));
    cursor->SetPercent(0.5);
    return BallOnLineColorizer::BindColorGate(o, target);
  }
  // Moves `ball` along its track to `distance` in small steps, a physics step or more each.
  void Roll(Ball* ball, double distance) {
    const double step = distance > ball->position() ? 0.1 : -0.1;
    while (std::abs(ball->position() - distance) > 0.05) {
      ball->cursor()->SetDistance(ball->position() + step);
      s.RunFrames(2);
    }
    s.RunFrames(3);
  }
  void PlayTwoTracks() {
    ASSERT_TRUE(s.Load(R"({"ballCount": 30, "colors": 3})", PlayFieldScenario::StraightTracks(2), 1, nullptr,
                       GameMode::NewOrder));
    ASSERT_TRUE(s.StartPlay());
    s.Freeze();
    s.ClearChains();
    s.gm().selectedColors = {BallColor::Red, BallColor::Green, BallColor::Blue};
  }
};

TEST_F(ColorGateTest, ABallTakesTheNextLevelColourAtEachCrossing) {
  PlayTwoTracks();
  Gate(0, s.spline(0));
  struct Case {
    const char* name;
    BallColor from;
    std::vector<BallColor> afterEachCrossing;  // over, back, over again
  };
  const Case cases[] = {
      {"red goes green, then blue, then red", BallColor::Red, {BallColor::Green, BallColor::Blue, BallColor::Red}},
      {"blue goes round to red", BallColor::Blue, {BallColor::Red, BallColor::Green, BallColor::Blue}},
      {"a colour the level lacks becomes its first", BallColor::Yellow,
       {BallColor::Red, BallColor::Green, BallColor::Blue}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ClearChains();
    Ball* ball = s.PlaceBall(0, {BallType::Common, c.from}, 18);
    s.RunFrames(3);
    std::vector<BallColor> seen;
    for (double to : {22.0, 18.0, 22.0}) {
      Roll(ball, to);
      seen.push_back(ball->ballConfig().ballColor);
    }
    EXPECT_EQ(seen, c.afterEachCrossing);
    EXPECT_TRUE(ball->colorChanged);
  }
}

TEST_F(ColorGateTest, OnlyPlainBallsOfItsOwnTrackChange) {
  PlayTwoTracks();
  // The second track runs 3 units above the first: a gate there, bound to the first track,
  // sees the second track's balls only.
  Gate(1, s.spline(0));
  Ball* other = s.PlaceBall(1, {BallType::Common, BallColor::Red}, 18);
  s.RunFrames(3);
  Roll(other, 22);
  EXPECT_EQ(other->ballConfig().ballColor, BallColor::Red) << "a ball of another track";

  Gate(0, s.spline(0));
  Ball* special = s.PlaceBall(0, {BallType::Special, BallColor::Red, BonusType::None, SpecialBallType::Slime}, 18);
  s.RunFrames(3);
  Roll(special, 22);
  EXPECT_EQ(special->ballConfig(), (BallConfig{BallType::Special, BallColor::Red, BonusType::None,
                                               SpecialBallType::Slime}));
}

TEST_F(ColorGateTest, AGateWithoutItsTrackSaysSoAtEveryCrossingAndChangesNothing) {
  PlayTwoTracks();
  Gate(0, nullptr)->gameObject()->name = "LonelyGate";
  Ball* ball = s.PlaceBall(0, {BallType::Common, BallColor::Red}, 18);
  s.RunFrames(3);
  LogCapture log;
  Roll(ball, 22);
  Roll(ball, 18);
  EXPECT_EQ(ball->ballConfig().ballColor, BallColor::Red);
  EXPECT_EQ(log.CountContaining("variable targetSpline of BallOnLineColorizer on object LonelyGate does not set in "
                                "level 1"),
            2);
}

TEST_F(ColorGateTest, BallsInsideTheGateBeforePlayAreTrackedOnlyOnceTheyComeInAgain) {
  PlayTwoTracks();
  GameManager::SetCurrGameState(GameState::LevelStarting);
  Gate(0, s.spline(0));
  Ball* ball = s.PlaceBall(0, {BallType::Common, BallColor::Red}, 19.9);
  s.RunFrames(3);
  GameManager::SetCurrGameState(GameState::InGame);
  Roll(ball, 21);
  EXPECT_EQ(ball->ballConfig().ballColor, BallColor::Red) << "it was inside when play went on";
  Roll(ball, 23);
  Roll(ball, 18);
  EXPECT_EQ(ball->ballConfig().ballColor, BallColor::Green);
}

TEST_F(ColorGateTest, TheShippedMovingSegmentCarriesAGateOnItsTrack) {
  std::string error;
  ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  // What the shipped level places besides its tracks: spawn portals and a chest.
  TrackEffectTemplates::Register(s.engine.templates());
  FieldChestTemplates::Register(s.engine.templates());
  PlayFieldSetup::RegisterTemplates(s.engine);
  // The level that brings in the moving segment.
  ASSERT_TRUE(PlayFieldSetup::LoadLevel(GameMode::NewOrder, 10, &error)) << error;
  ASSERT_TRUE(s.StartPlay());
  const TubeMover* mover = nullptr;
  for (platform::Scene* scene : {&s.engine.ActiveScene()})
    for (GameObject* o : scene->RootObjects())
      if (!mover) mover = o->GetComponentInChildren<TubeMover>();
  ASSERT_NE(mover, nullptr) << "level 10 has its moving segment";
  const auto* gate = mover->gameObject()->GetComponentInChildren<BallOnLineColorizer>();
  ASSERT_NE(gate, nullptr) << "the segment's middle is a colour gate";
  EXPECT_EQ(gate->targetSpline.Get(), s.spline(0)) << "bound to the track the segment runs on";
}

}  // namespace
}  // namespace quorb::testing
