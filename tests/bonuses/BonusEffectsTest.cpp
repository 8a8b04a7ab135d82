// What each bonus does to a chain laid out by hand, fired from the gun as a player fires it:
// which balls go, which change colour, how far a rewind takes a chain, how long a time pause
// holds it, and that a glowing bonus ball frees its bonus once however it goes.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "BonusScenario.h"
#include "core/GameManager.h"

namespace quorb::testing {
namespace {

using platform::Vec3;

class BonusEffectsTest : public ::testing::Test {
 protected:
  BonusScenario b;
  PlayFieldScenario& s = b.s;

  struct Removal {
    size_t balls;
    int combo;
  };
  std::vector<Removal> removals;
  platform::Subscription removalLog = GameManager::ballsLineDestroyed.Subscribe(
      [this](std::span<const Vec3> at, std::span<const BallConfig>, int combo, bool) {
        removals.push_back({at.size(), combo});
      });

  ActionShoot& gun() { return b.sc.shooter(); }
  // Loads `type` into the gun and fires it straight up from x = 0.
  void Fire(BonusType type) {
    BonusesManager::ActivateBonusFromInventory(type);
    ASSERT_EQ(BonusesManager::loadedBonusType(), type);
    gun().Shoot();
  }
  // The ball of track 0 at `distance`, if one stands there.
  Ball* At(double distance) const {
    for (Ball* ball : s.chain(0))
      if (std::abs(ball->position() - distance) < 1e-3) return ball;
    return nullptr;
  }
};

TEST_F(BonusEffectsTest, ABombRemovesThePlainBallsInReachAndTellsTheSpecialOne) {
  b.PlayEmpty();
  BonusesManager::AddItemToLevelInventory(BonusType::Bomb, 1);
  // Track distance 20 is x 0, straight over the gun. Head first: one ball out of reach on either
  // side; in reach a special ball, a red one, a glowing green one and a blue one.
  s.PlaceBall(0, {BallType::Common, BallColor::Yellow}, 23.5);
  s.PlaceBall(0, {BallType::Common, BallColor::Blue}, 20.6);
  Ball* glowing = s.PlaceBall(0, {BallType::Common, BallColor::Green}, 20.0);
  s.PlaceBall(0, {BallType::Common, BallColor::Red}, 19.4);
  Ball* special = s.PlaceBall(0, {BallType::Special, BallColor::Red, BonusType::None, SpecialBallType::Slime}, 18.8);
  s.PlaceBall(0, {BallType::Common, BallColor::Magenta}, 16.5);
  glowing->SetIsBonusBall(true);
  std::vector<bool> specialHits;
  platform::Subscription told = special->OnSpecialBallBallTriggered.Subscribe(
      [&](bool fromBonus, BallColor) { specialHits.push_back(fromBonus); });

  Fire(BonusType::Bomb);
  ASSERT_TRUE(b.RunUntilLanded());
  ASSERT_EQ(removals.size(), 1u) << "one removal";
  EXPECT_EQ(removals[0].balls, 3u) << "the three plain balls in reach";
  EXPECT_EQ(removals[0].combo, 1) << "a removal made by a bonus";
  EXPECT_EQ(specialHits, std::vector<bool>{true}) << "the special ball is told of a bonus hit";
  EXPECT_EQ(s.Colors(0), (std::vector<BallColor>{BallColor::Yellow, BallColor::Red, BallColor::Magenta}))
      << "the special ball stays (it counts as red here) and the two out of reach stay";
  EXPECT_EQ(b.freed.size(), 1u) << "the glowing ball freed its bonus once";
  EXPECT_EQ(BonusesManager::levelInventory().Get(BonusType::Bomb), 0);
}

TEST_F(BonusEffectsTest, AColourBombRecoloursThePlainBallsInReachAndInsertsNothing) {
  b.PlayEmpty();
  BonusesManager::AddItemToLevelInventory(BonusType::ColorBomb, 1);
  s.gm().selectedColors = {BallColor::Blue, BallColor::Red, BallColor::Green};
  const std::vector<BallColor> laid{BallColor::Red,   BallColor::Green, BallColor::Red, BallColor::Green,
                                    BallColor::Red,   BallColor::Green, BallColor::Red, BallColor::Green,
                                    BallColor::Red,   BallColor::Green, BallColor::Red};
  double d = 20 + 5 * s.size();
  for (BallColor c : laid) {
    s.PlaceBall(0, {BallType::Common, c}, d);
    d -= s.size();
  }
  Fire(BonusType::ColorBomb);
  ASSERT_TRUE(b.RunUntilLanded());
  ASSERT_EQ(s.chain(0).size(), laid.size()) << "the bomb's own ball is not inserted";
  EXPECT_TRUE(removals.empty()) << "a colour bomb removes nothing itself";
  int blue = 0;
  for (const Ball* ball : s.chain(0)) {
    const float x = ball->transform()->position().x;
    const bool inReach = std::abs(x) < BonusesSetup::COLOR_BOMB_RADIUS - 0.7f;
    const bool outOfReach = std::abs(x) > BonusesSetup::COLOR_BOMB_RADIUS + 0.1f;
    if (inReach) {
      EXPECT_EQ(ball->ballConfig().ballColor, BallColor::Blue) << "at x " << x;
    }
    if (outOfReach) {
      EXPECT_NE(ball->ballConfig().ballColor, BallColor::Blue) << "at x " << x;
    }
    blue += ball->ballConfig().ballColor == BallColor::Blue;
  }
  EXPECT_GE(blue, 3);
  EXPECT_EQ(BonusesManager::levelInventory().Get(BonusType::ColorBomb), 0);
}

TEST_F(BonusEffectsTest, TheLaserBurnsWhatIsInFrontOfTheGunAlongItsLine) {
  // Two tracks along x: one above the gun, one below it (behind the gun).
  nlohmann::json t;
  t["tracks"] = {{{"points", {{-20, 0, 0}, {20, 0, 0}}}}, {{"points", {{-20, -9.5f, 0}, {20, -9.5f, 0}}}}};
  t["spawnPositions"] = {{{"spawnObject", "Player"}, {"position", {0, -6, 0}}}};
  t["introRunner"] = {{"delay", 2.0f}, {"speed", 20}, {"points", {{0, 5, 0}, {2, 5, 0}}}};
  ASSERT_TRUE(s.Load(R"({"ballCount": 30, "colors": 3})", t.dump(), 1, nullptr, GameMode::NewOrder));
  ASSERT_TRUE(s.StartPlay());
  s.Freeze();
  s.ClearChains();
  s.RunSeconds(0.3f);
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Laser, 1}});
  // Above: x at 1.4 and -1.4 are within 1.5 units of the beam's line, 1.6 and -1.7 are not.
  for (double x : {2.5, 1.6, 1.4, 0.0, -1.4, -1.7}) s.PlaceBall(0, {BallType::Common, BallColor::Red}, 20 + x);
  // Behind the gun, right on its line.
  for (double x : {0.5, 0.0, -0.5}) s.PlaceBall(1, {BallType::Common, BallColor::Blue}, 20 + x);

  Fire(BonusType::Laser);
  ASSERT_EQ(removals.size(), 1u) << "the beam acts as the gun fires";
  EXPECT_EQ(removals[0].balls, 3u);
  EXPECT_EQ(removals[0].combo, 1);
  std::vector<double> left;
  for (double p : s.Positions(0)) left.push_back(std::round((p - 20) * 10) / 10);
  EXPECT_EQ(left, (std::vector<double>{2.5, 1.6, -1.7}));
  EXPECT_EQ(s.chain(1).size(), 3u) << "nothing behind the gun";
  EXPECT_EQ(BonusesManager::permanentInventory().Get(BonusType::Laser), 0);
  s.RunSeconds(1);
  EXPECT_EQ(Pool::PoolManager::SpareCount(BonusesSetup::LASER_PROJECTILE), 2) << "the beam went back to the pool";
}

TEST_F(BonusEffectsTest, TheLaserDoesNothingOutsidePlay) {
  b.PlayEmpty();
  s.PlaceChain(0, {BallColor::Red, BallColor::Red}, 20.3);
  GameManager::SetCurrGameState(GameState::Pause);
  platform::GameObject* beam = Pool::PoolManager::GetObjectForType(BonusesSetup::LASER_PROJECTILE, false,
                                                                   {0, -6, 0}, platform::Quat::Euler(-90, 0, 0));
  ASSERT_NE(beam, nullptr);
  EXPECT_TRUE(removals.empty());
  EXPECT_EQ(s.chain(0).size(), 2u);
}

TEST_F(BonusEffectsTest, AGlowingBallFreesItsBonusOnceWhenMatched) {
  b.PlayEmpty();
  s.PlaceChain(0, {BallColor::Blue, BallColor::Red, BallColor::Red, BallColor::Blue}, 20);
  s.chain(0)[1]->SetIsBonusBall(true);
  s.Shoot(0, BallColor::Red, 19.3f);
  ASSERT_TRUE(s.RunUntil([&] { return !removals.empty(); }, 3));
  s.RunSeconds(1);
  EXPECT_EQ(b.freed.size(), 1u);
  EXPECT_TRUE(b.manager->bonusBalls().empty());
  EXPECT_EQ(Pool::PoolManager::SpareCount(BonusesSetup::BONUS_BALL_GLOW), 6) << "its glow went back to the pool";
}

TEST_F(BonusEffectsTest, RewindPullsEveryChainBackAndIsPaidFromThePermanentStock) {
  b.PlayEmpty();
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Rewind, 2}});
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue}, 30);
  BonusesManager::ActivateBonusFromInventory(BonusType::Rewind);
  s.RunSeconds(3);
  // The play field's rewind: eight units, then a knock-back of three tenths of that (its last
  // frame's step overshoots a little).
  const double back = 30 - s.chain(0).front()->position();
  EXPECT_GE(back, 8 * 1.3 - 0.1);
  EXPECT_LE(back, 8 * 1.3 + 0.5);
  EXPECT_NEAR(s.Positions(0)[0] - s.Positions(0)[2], 2 * s.size(), 1e-6) << "the chain stays closed";
  EXPECT_EQ(BonusesManager::permanentInventory().Get(BonusType::Rewind), 1);
}

TEST_F(BonusEffectsTest, ATimePauseHoldsTheChainsForFiveSecondsOfPlay) {
  b.PlayEmpty();
  BonusesManager::AddItemToLevelInventory(BonusType::TimePause, 1);
  s.gm().LevelSpeed = 1;
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue}, 10);
  s.RunSeconds(0.5f);
  std::vector<float> progress;
  platform::Subscription progressLog =
      GameManager::timedSpeedChangeProgress.Subscribe([&](float p) { progress.push_back(p); });
  BonusesManager::ActivateBonusFromInventory(BonusType::TimePause);
  EXPECT_EQ(BonusesManager::levelInventory().Get(BonusType::TimePause), 0) << "paid at once";
  s.RunSeconds(0.5f);  // the chains slow down to a stop
  const double held = s.chain(0).front()->position();
  GameManager::SetCurrGameState(GameState::Pause);
  s.RunSeconds(3);  // a pause of the game does not count
  GameManager::SetCurrGameState(GameState::InGame);
  s.RunSeconds(4.3f);
  EXPECT_NEAR(s.chain(0).front()->position(), held, 1e-6) << "the chains stand still";
  ASSERT_FALSE(progress.empty());
  EXPECT_NEAR(progress.back(), 0.96f, 0.01f) << "the clock has run 4.8 of its 5 seconds";
  s.RunSeconds(2);
  EXPECT_GT(s.chain(0).front()->position(), held + 0.1) << "and then roll on";
  EXPECT_EQ(s.gm().bonusTimeScale, 1);
  EXPECT_FLOAT_EQ(progress.back(), 1) << "the clock reports the end";
}

TEST_F(BonusEffectsTest, ATimePauseEndsAtOnceWhenTheLevelIsBeingLost) {
  b.PlayEmpty();
  s.gm().LevelSpeed = 1;
  BonusesManager::AddItemToLevelInventory(BonusType::TimePause, 1);
  s.PlaceChain(0, {BallColor::Red, BallColor::Green}, 30);
  BonusesManager::ActivateBonusFromInventory(BonusType::TimePause);
  s.RunSeconds(0.5f);
  ASSERT_EQ(s.gm().bonusTimeScale, 0);
  GameManager::SetCurrGameState(GameState::LevelEnding);
  s.RunSeconds(0.1f);
  EXPECT_EQ(s.gm().bonusTimeScale, 1) << "the chains run into the end";
  EXPECT_TRUE(s.RunUntil([] { return GameManager::currGameState() == GameState::GameOver; }, 20))
      << "the lost level ends";
}

}  // namespace
}  // namespace quorb::testing
