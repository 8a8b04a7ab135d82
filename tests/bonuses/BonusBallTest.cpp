// A bonus ball's glow: its colour follows the ball's, it beats faster and faster, and when its
// time runs out it bursts, the ball turns plain and nothing is freed.
#include <gtest/gtest.h>

#include "BonusScenario.h"
#include "bonuses/BonusBallController.h"
#include "platform/render/SpriteRenderer.h"

namespace quorb::testing {
namespace {

using platform::Color;

// Each test places a short chain in an empty level, marks one ball as a bonus ball and looks up
// the glow that hangs under it. Game time is then run, or the ball recoloured or removed, and the
// glow, the ball's flag, the manager's list and the freed record are checked against each other.
class BonusBallTest : public ::testing::Test {
 protected:
  BonusScenario b;
  PlayFieldScenario& s = b.s;

  static BonusBallController* GlowOf(const Ball* ball) {
    return ball->gameObject()->GetComponentInChildren<BonusBallController>();
  }
  // Leaves alpha out, because the beat changes it while the colour stays the same.
  static bool SameRgb(Color a, Color e) {
    return std::abs(a.r - e.r) < 1e-6f && std::abs(a.g - e.g) < 1e-6f && std::abs(a.b - e.b) < 1e-6f;
  }
};

TEST_F(BonusBallTest, TheGlowTakesTheBallsColourAndFollowsARecolouring) {
  b.PlayEmpty();
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue}, 20);
  Ball* ball = s.chain(0)[1];
  ball->SetIsBonusBall(true);
  BonusBallController* glow = GlowOf(ball);
  ASSERT_NE(glow, nullptr) << "a marker hangs under the ball";
  EXPECT_TRUE(SameRgb(glow->baseColor(), BonusScenario::LookOf(BallColor::Green)));
  EXPECT_EQ(glow->glowSprite->color.a, 0) << "dark until the first beat";
  s.RunSeconds(0.5f);
  EXPECT_GT(glow->glowSprite->color.a, 0.2f) << "half way up the first beat";

  ball->SetNewConfig({BallType::Common, BallColor::Yellow}, true);
  // No frame runs between the recolouring and these checks, so both the base colour and the sprite
  // must change within the call itself.
  EXPECT_TRUE(SameRgb(glow->baseColor(), BonusScenario::LookOf(BallColor::Yellow)));
  EXPECT_TRUE(SameRgb(glow->glowSprite->color, BonusScenario::LookOf(BallColor::Yellow)));
}

TEST_F(BonusBallTest, TheBeatQuickensToItsFloorAndTheBallTurnsPlainAfterTwentySeconds) {
  b.PlayEmpty();
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue}, 20);
  Ball* ball = s.chain(0)[0];
  ball->SetIsBonusBall(true);
  BonusBallController* glow = GlowOf(ball);
  ASSERT_NE(glow, nullptr);
  // Read before the time runs out: the burst takes one spare from the pool, so the count must be
  // one lower afterwards.
  const int exploded = Pool::PoolManager::SpareCount(BonusesSetup::BONUS_BALL_EXPLODED);
  // A beat rises and falls, each for the current duration, which shrinks by a tenth per beat.
  // 0.9^28 is about 0.052, still above the floor, and 0.9^29 about 0.047, so it is held at 0.05.
  // The 29 beats add up to 2 × 9.53, about 19.06 s, which lies between the checks at 18.8 s and
  // 19.3 s.
  s.RunSeconds(18.8f);
  EXPECT_GT(glow->waveCurrentDuration, BonusBallController::WAVE_DURATION_MIN) << "not yet at its floor";
  s.RunSeconds(0.5f);
  EXPECT_TRUE(ball->isBonusBall());
  EXPECT_FLOAT_EQ(glow->waveCurrentDuration, BonusBallController::WAVE_DURATION_MIN)
      << "1, 0.9, 0.81 … seconds down to 0.05 after 29 beats, about 19 s in";
  // 29 beats of 0.01 each. The check comes about 0.24 s after the floor is reached, so the trough
  // must stop rising there too.
  EXPECT_NEAR(glow->waveEmissionMin, 0.29f, 1e-4f) << "the trough has risen by 0.01 a beat";
  // Brings the total to 20.3 s, just past the glow's twenty.
  s.RunSeconds(1);
  EXPECT_FALSE(ball->isBonusBall());
  EXPECT_TRUE(b.manager->bonusBalls().empty());
  EXPECT_EQ(GlowOf(ball), nullptr) << "the marker went back to the pool";
  EXPECT_EQ(Pool::PoolManager::SpareCount(BonusesSetup::BONUS_BALL_EXPLODED), exploded - 1) << "its burst is shown";
  EXPECT_TRUE(b.freed.empty()) << "running out frees nothing";
  EXPECT_EQ(s.chain(0).size(), 3u);
}

TEST_F(BonusBallTest, ABallPooledWhileGlowingComesBackPlain) {
  b.PlayEmpty();
  s.PlaceChain(0, {BallColor::Red, BallColor::Green}, 20);
  Ball* ball = s.chain(0)[0];
  ball->SetIsBonusBall(true);
  s.gm().RemoveBallsLine(std::vector<Ball*>{ball}, RemovalFlags::Silent);  // the track end takes it quietly
  EXPECT_TRUE(b.freed.empty()) << "a silent removal frees nothing";
  // The pool hands the same ball out again, as it would to the next spawn.
  Pool::PoolManager::GetObjectFromPool(ball->gameObject(), {}, platform::Quat::Identity());
  // Sets the reused ball up as a plain blue one. The pool only hands the object out, so the test
  // puts it back into the chain itself on the next line.
  ball->SetPositionAndActivate({BallType::Common, BallColor::Blue}, 10, s.spline(0));
  s.chain(0).push_back(ball);
  EXPECT_FALSE(ball->isBonusBall());
  EXPECT_EQ(ball->gameObject()->GetComponentInChildren<BonusBallController>(true), nullptr) << "no glow left on it";
  // An entry left here would point at a ball that is now in play as a plain one.
  EXPECT_TRUE(b.manager->bonusBalls().empty());
}

}  // namespace
}  // namespace quorb::testing
