// A fired ball in flight: its hit report on a chain ball, its burst against walls and Final
// balls, and its expiry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "pool/PoolManager.h"
#include "shooter/ShooterScenario.h"

namespace quorb::testing {
namespace {

// Fires single shots straight up in a started Classic level whose chains have been stopped and
// removed, then checks what the shot leaves behind. A test lays out its targets, calls FireUpAt
// and runs frames until the projectile reports, bursts or expires. FireUpAt subscribes to that
// projectile's detonation event, whose handler fills the shared report; a count of zero therefore
// means that no chain ball was reported. The spare count of the impact pool and the active flag of
// the ball's look tell the three endings apart.
struct Report {
  float distance = 0;
  platform::TrackSpline* track = nullptr;
  int count = 0;
};

class ProjectileTest : public ::testing::Test {
 protected:
  Report report;  // written by the projectile's event, so before the engine
  ShooterScenario sc;
  PlayFieldScenario& s = sc.s;
  // Declared after sc, so it is destroyed first, while the engine and the report still exist.
  platform::Subscription subscription;

  void SetUp() override {
    ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
    ASSERT_TRUE(s.StartPlay());
    s.Freeze();
    s.ClearChains();
  }

  // Fires straight up from under world x; returns the projectile.
  PyrelProjectileScript* FireUpAt(float x) {
    // The straight track lies at y = 0, so the shot has three units to fly before it reaches the
    // chain's line.
    sc.gun()->SetPosition({x, -3, 0});
    sc.gun()->SetLocalRotation(platform::Quat::Identity());
    sc.shooter().Shoot();
    PyrelProjectileScript* p = sc.LastProjectile();
    // Null means that no projectile is tracked after the shot; callers assert on the result before
    // they use it.
    if (p)
      subscription = p->OnBallDetonated.Subscribe(
          [this](float d, BallConfig, platform::Transform*, platform::TrackSpline* t) {
            report.distance = d;
            report.track = t;
            ++report.count;
          });
    return p;
  }
};

// Chain of seven along the track, the head at 24 units (world x = 4).
constexpr double kHead = 24;

// The parameter is the struck ball's index in the seven-ball chain, counted from the head.
class ChainHitTest : public ProjectileTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChainHitTest, ReportsTheStruckBallsPlaceAndInsertsBesideIt) {
  const int index = GetParam();
  // No two neighbours share a colour, so the added ball can form at most a pair. The size check
  // below relies on no ball being removed.
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue, BallColor::Red, BallColor::Green,
                   BallColor::Blue, BallColor::Red},
               kHead);
  // A copy is needed because chain(0) returns a reference to the live vector, which the insertion
  // makes longer.
  const std::vector<Ball*> before = s.chain(0);
  Ball* struck = before[static_cast<size_t>(index)];
  // Read before the shot, since the insertion may move the struck ball.
  const double at = struck->position();
  // The track starts at world x = -20, so the head at distance 24 is fired at from x = 4.
  PyrelProjectileScript* p = FireUpAt(static_cast<float>(at - 20));
  ASSERT_NE(p, nullptr);
  platform::GameObject* visual = p->ballVisual();
  ASSERT_NE(visual, nullptr);
  const int impactsBefore = Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE);
  // Stops on the frame of the report, so the checks below see the state at the hit and not after
  // the insertion.
  ASSERT_TRUE(s.RunUntil([this] { return report.count > 0; }, 1.0f));
  EXPECT_EQ(report.count, 1);
  EXPECT_EQ(report.track, s.spline(0));
  EXPECT_NEAR(report.distance, at, 0.05) << "the hit lies between the shot and the struck ball";
  EXPECT_TRUE(p->Exploded());
  EXPECT_EQ(Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE), impactsBefore) << "no impact effect";
  EXPECT_TRUE(visual->activeSelf()) << "the insertion owns the look";

  s.RunSeconds(1.0f);
  const auto& chain = s.chain(0);
  ASSERT_EQ(chain.size(), before.size() + 1);
  // -1 stands for not found, which the two assertions after the loop rule out before the indices
  // are compared.
  int struckAt = -1, insertedAt = -1;
  for (size_t i = 0; i < chain.size(); ++i) {
    if (chain[i] == struck) struckAt = static_cast<int>(i);
    if (std::find(before.begin(), before.end(), chain[i]) == before.end()) insertedAt = static_cast<int>(i);
  }
  ASSERT_GE(struckAt, 0);
  ASSERT_GE(insertedAt, 0);
  // Either side of the struck ball is accepted.
  EXPECT_EQ(std::abs(insertedAt - struckAt), 1) << "the shot goes in beside the ball it struck";
}

INSTANTIATE_TEST_SUITE_P(HeadMiddleTail, ChainHitTest, ::testing::Values(0, 3, 6), [](const auto& info) {
  return info.param == 0 ? std::string("Head") : info.param == 3 ? std::string("Middle") : std::string("Tail");
});

// The parameter picks the obstacle: true for a wall, false for a Final ball on the track.
class NoChainBallTest : public ProjectileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NoChainBallTest, BurstsTheShotWithAnImpactAndNoReport) {
  const bool wall = GetParam();
  if (wall) {
    platform::GameObject* box = platform::GameObject::Create("Wall");
    // Straight above the gun at (-10, -3), so the shot crosses the empty track at y = 0 before it
    // meets the box.
    box->transform()->SetPosition({-10, 2, 0});
    box->AddComponent<platform::BoxCollider>();
    s.PlaceBall(0, BallConfig{BallType::Common, BallColor::Red}, 35);  // far from the shot; the level goes on
  } else {
    // A Final ball alone on its track leaves at once; one ball behind it keeps it there.
    Ball* final = s.PlaceBall(0, BallConfig{BallType::Final, BallColor::Red}, 10);  // world x = -10
    // The play field keeps a Final ball's collider off; the shot's own rule is checked with it on.
    final->collider()->SetEnabled(true);
    // One ball size behind the Final ball, so the two touch. It is placed second because PlaceBall
    // appends at the tail.
    s.PlaceBall(0, BallConfig{BallType::Common, BallColor::Red}, 10 - s.size());
  }
  const int impactsBefore = Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE);
  PyrelProjectileScript* p = FireUpAt(-10);
  ASSERT_NE(p, nullptr);
  platform::GameObject* visual = p->ballVisual();
  ASSERT_TRUE(s.RunUntil([p] { return p->Exploded(); }, 1.0f));
  EXPECT_EQ(report.count, 0);
  // Taking an effect from the pool lowers its spare count, so a smaller number shows that an
  // impact was spawned.
  EXPECT_LT(Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE), impactsBefore) << "an impact effect";
  EXPECT_FALSE(visual->activeSelf()) << "the look went back to the pool";
}

INSTANTIATE_TEST_SUITE_P(WallAndFinalBall, NoChainBallTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Wall") : std::string("FinalBall"); });

TEST_F(ProjectileTest, AShotThatMeetsNothingExpiresAfterThreeSeconds) {
  PyrelProjectileScript* p = FireUpAt(-10);
  ASSERT_NE(p, nullptr);
  platform::GameObject* visual = p->ballVisual();
  const int impactsBefore = Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE);
  // The two runs bracket the limit: 2.9 s is 174 frames and 0.2 s adds 12, so the expiry must fall
  // between frames 175 and 186.
  s.RunSeconds(2.9f);
  EXPECT_FALSE(p->Exploded());
  s.RunSeconds(0.2f);
  EXPECT_TRUE(p->Exploded());
  EXPECT_EQ(report.count, 0);
  EXPECT_FALSE(visual->activeSelf());
  EXPECT_FALSE(p->gameObject()->activeSelf()) << "back in the pool";
  EXPECT_EQ(Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE), impactsBefore) << "no impact effect";
  EXPECT_TRUE(sc.shooter().currProjectiles.empty());
}

// The head at a track's end: a shot that strikes it races the chains briefly and bursts.
TEST(HeadShotTest, AShotAtTheHeadSpeedsTheChainsUpAndBursts) {
  ShooterScenario sc;
  PlayFieldScenario& s = sc.s;
  // One track that ends in view above the gun, so that its head stands in the line of fire.
  nlohmann::json t;
  t["tracks"] = {{{"points", {{-20, 6, 0}, {0, 6, 0}}}}};
  t["introRunner"] = {{"delay", 2.0f}, {"speed", 20}, {"points", {{0, 5, 0}, {2, 5, 0}}}};
  ASSERT_TRUE(s.Load(R"({"ballCount": 30, "colors": 3})", t.dump(), 1, nullptr, GameMode::NewOrder));
  ASSERT_TRUE(s.StartPlay());
  s.Freeze();
  s.ClearChains();
  s.RunSeconds(0.5f);  // past the shot interval
  ASSERT_FALSE(s.gm().IsLineSpeedingUp());

  const int impactsBefore = Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE);
  const platform::Vec2 under = sc.Screen({0.5f, 0, 0});  // the gun slides under the head and fires up
  sc.Press(under);
  s.RunFrames(1);
  sc.Release(under);
  s.RunFrames(1);
  PyrelProjectileScript* p = sc.LastProjectile();
  ASSERT_NE(p, nullptr);
  platform::GameObject* visual = p->ballVisual();
  ASSERT_TRUE(s.RunUntil([p] { return p->Exploded(); }, 1.0f)) << "the shot meets the head";
  EXPECT_TRUE(s.gm().IsLineSpeedingUp()) << "a hit on the head races the chains";
  EXPECT_LT(Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE), impactsBefore) << "an impact effect";
  EXPECT_FALSE(visual->activeSelf()) << "the look went back to the pool";
  EXPECT_TRUE(s.chain(0).empty()) << "nothing was inserted";
}

}  // namespace
}  // namespace quorb::testing
