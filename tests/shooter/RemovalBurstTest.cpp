// Removed balls burst where they stood: the ball table's rows fired as a projectile take that
// projectile's impact as their explosion, and every row of the shipped table has one.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "bonuses/BonusesSetup.h"
#include "presentation/PlayLooks.h"
#include "platform/app/Assets.h"
#include "shooter/ShooterScenario.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

class RemovalBurstTest : public ::testing::Test {
 protected:
  ShooterScenario sc;
  PlayFieldScenario& s = sc.s;

  // The bursts in play (taken from the pool, not resting in it) within a hair of `at`.
  int BurstsAt(Vec3 at) {
    int found = 0;
    for (platform::Scene* scene : {&s.engine.ActiveScene(), &s.engine.PersistentScene()})
      for (const GameObject* o : scene->RootObjects())
        if (o->name == ShooterSetup::IMPACT_TEMPLATE && o->activeSelf() &&
            (o->transform()->position() - at).SqrMagnitude() < 1e-6f)
          ++found;
    return found;
  }
};

TEST_F(RemovalBurstTest, MatchedBallsBurstWhereTheyStood) {
  ASSERT_TRUE(sc.LoadStraight(GameMode::NewOrder));
  ASSERT_TRUE(s.StartPlay());
  s.Freeze();
  s.ClearChains();
  s.gm().SetLevelBallsCount(s.gm().spawnedBalls() + 100);  // an empty track is not yet a win
  std::vector<int> burstsPerBall;
  platform::Subscription removals = GameManager::ballsLineDestroyed.Subscribe(
      [&](std::span<const Vec3> at, std::span<const BallConfig>, int, bool) {
        for (const Vec3& p : at) burstsPerBall.push_back(BurstsAt(p));
      });
  s.PlaceChain(0, {BallColor::Blue, BallColor::Red, BallColor::Red, BallColor::Blue}, 20);
  s.Shoot(0, BallColor::Red, 19.3f);  // between the two Red balls
  ASSERT_TRUE(s.RunUntil([&] { return !burstsPerBall.empty(); }, 3));
  EXPECT_EQ(burstsPerBall, (std::vector<int>{1, 1, 1})) << "one burst at each of the three removed balls";
}

TEST_F(RemovalBurstTest, EveryRowOfTheShippedTableBurstsWithAKnownEffect) {
  std::string error;
  ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  std::optional<BallColoredComponentsList> table =
      BallColoredComponentsList::Load(PlayFieldSetup::BALL_COMPONENTS_TABLE, &error);
  ASSERT_TRUE(table) << error;
  // The bonus balls' rows fire the bonus projectiles, as in the game scene.
  BonusesSetup::RegisterTemplates(s.engine.templates());
  BonusesSetup::RegisterColorChangeEffects(s.engine.templates(), *table);
  // The colours' own bursts, which the table names, as the game scene registers them.
  PlayLooks::RegisterBallLooks(s.engine.templates(), *table);
  GameObject* rows = GameObject::Create("ShippedRows");
  rows->SetActive(false);
  rows->AddComponent<BallColoredComponentsManager>()->ballColoredComponentsList = *table;
  rows->SetActive(true);
  const BallColoredComponentsList* published = BallColoredComponentsManager::table();
  ASSERT_NE(published, nullptr);
  ASSERT_FALSE(published->ballColoredComponents.empty());
  for (const BallColoredComponents& row : published->ballColoredComponents) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(s.engine.templates().Has(row.explosionTemplate)) << "explosion '" << row.explosionTemplate << "'";
    EXPECT_GE(Pool::PoolManager::SpareCount(row.explosionTemplate), 2) << "pooled before the first removal";
  }
}

}  // namespace
}  // namespace quorb::testing
