// The two bonus stocks and the use of each bonus: what a level starts with, what a load, a
// return and a shot pay, the bonuses that act at once, the bag of freed bonuses and where bonus
// balls are made.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BonusScenario.h"
#include "core/LevelBonusBalls.h"
#include "platform/scene/GameObject.h"
#include "platform/events/Port.h"
#include "platform/random/Random.h"
#include "rewards/ports/PermanentBonusStock.h"

namespace quorb::testing {
namespace {

// Drives the bonus manager through its static calls and checks the result in three places: the two
// stocks, the ball the gun shows and the reports sent to analytics. The fixture's scenario
// supplies the field, the gun and the manager, while levelEvents keeps a copy of the level stock
// as it was at each announcement. Tests that play a level stock it after PlayEmpty, since a
// starting level sets that stock afresh. Bonuses meant to be brought along go into the permanent
// stock and are selected before the load.
class BonusesManagerTest : public ::testing::Test {
 protected:
  BonusScenario b;
  PlayFieldScenario& s = b.s;
  std::vector<BonusMap<int>> levelEvents;
  platform::Subscription levelLog =
      BonusesManager::onLevelInventoryUpdated.Subscribe([this](const BonusMap<int>& i) { levelEvents.push_back(i); });

  ActionShoot& gun() { return b.sc.shooter(); }
  // The fallback of -1 tells a type that is missing from the stock apart from one that is listed
  // with a count of 0.
  static int Level(BonusType t) { return BonusesManager::levelInventory().Get(t, -1); }
  static int Permanent(BonusType t) { return BonusesManager::permanentInventory().Get(t, -1); }
  // Compares whole lines, amount included: a report with another amount is not counted, and one
  // sent twice gives 2.
  int AnalyticsCount(const std::string& line) const {
    return static_cast<int>(std::count(s.analytics.begin(), s.analytics.end(), line));
  }
};

TEST_F(BonusesManagerTest, AFreshLevelStartsWithAnEmptyLevelStockAndSaysSoOnce) {
  ASSERT_TRUE(b.sc.LoadStraight(GameMode::NewOrder));
  // Stops at LevelStarting, before play begins, so nothing the player or the field does can have
  // touched the stock yet.
  ASSERT_TRUE(s.RunUntil([] { return GameManager::currGameState() == GameState::LevelStarting; }, 5));
  ASSERT_EQ(levelEvents.size(), 1u);
  const BonusMap<int> expected{{BonusType::ColorBomb, 0}, {BonusType::Bomb, 0}, {BonusType::TimePause, 0}};
  EXPECT_EQ(levelEvents[0], expected) << "the three level bonuses, in this order";
  EXPECT_EQ(BonusesManager::levelInventory(), expected);
}

// Follows one of two bombs across the load: the permanent stock goes from 2 to 1 and the level
// stock from 0 to 1, with one report for either side of the move.
TEST_F(BonusesManagerTest, ABonusBroughtIntoTheLevelMovesFromThePermanentStock) {
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Bomb, 2}});
  BonusesManager::SelectBonusForLevel(BonusType::Bomb, true);
  // Drops the report of the two bombs stocked above, so the log holds what the load itself sends.
  s.analytics.clear();
  ASSERT_TRUE(b.sc.LoadStraight(GameMode::NewOrder));
  ASSERT_TRUE(s.RunUntil([] { return GameManager::currGameState() == GameState::LevelStarting; }, 5));
  EXPECT_EQ(Level(BonusType::Bomb), 1);
  EXPECT_EQ(Permanent(BonusType::Bomb), 1);
  EXPECT_EQ(BonusesManager::UsedBonuses(), 1) << "the move counts as one removal from a stock";
  EXPECT_EQ(AnalyticsCount("bonus_used Bomb=1"), 1);
  EXPECT_EQ(AnalyticsCount("bonus_received_Level Bomb=1"), 1);
  EXPECT_FALSE(BonusesManager::selectedBonusesForLevel().Get(BonusType::Bomb)) << "the choice is for one level";
  ASSERT_FALSE(levelEvents.empty());
  EXPECT_EQ(levelEvents.back().Get(BonusType::Bomb), 1) << "the level's stock is announced with the brought bomb";
}

TEST_F(BonusesManagerTest, AChestsBonusesJoinTheStandingManagersStockAndAreReported) {
  // A reward chest hands its bonuses over through its port while the game scene stands: they
  // must land in the manager's own stock (which its save writes over the record's), not only in
  // the record.
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Laser, 1}});
  s.analytics.clear();
  // Goes through the port, as a chest does, and not through the manager's own static call. The
  // laser already held shows that amounts are added: 1 and 2 make 3.
  platform::Port<PermanentBonusStock>::Get().AddItemToPermanentInventoryInventory(
      {{BonusType::Laser, 2}, {BonusType::Rewind, 1}});
  EXPECT_EQ(Permanent(BonusType::Laser), 3);
  EXPECT_EQ(Permanent(BonusType::Rewind), 1);
  // The report carries the amount handed over, 2, and not the new total of 3.
  EXPECT_EQ(AnalyticsCount("bonus_received_permanent Laser=2"), 1);
  EXPECT_EQ(AnalyticsCount("bonus_received_permanent Rewind=1"), 1);
}

// Loading and paying are separate steps: the stock of 2 is untouched by a load or a return and
// drops to 1 when the loaded bomb is shot.
TEST_F(BonusesManagerTest, ALoadedBombGoesBackUnpaidOrIsPaidForByItsShot) {
  b.PlayEmpty();
  BonusesManager::AddItemToLevelInventory(BonusType::Bomb, 2);
  const BallConfig before = gun().ballConfig();
  // Red because the scenario's bonus table has a single bomb row and its ball is red.
  const BallConfig bombBall{BallType::Bonus, BallColor::Red, BonusType::Bomb};

  BonusesManager::ActivateBonusFromInventory(BonusType::Bomb);
  EXPECT_EQ(gun().ballConfig(), bombBall);
  EXPECT_EQ(BonusesManager::loadedBonusType(), BonusType::Bomb);
  EXPECT_EQ(Level(BonusType::Bomb), 2) << "loading takes nothing";
  BonusesManager::ReturnBonusToInventory();
  EXPECT_EQ(gun().ballConfig(), before) << "the gun shows the ball it showed before";
  EXPECT_EQ(BonusesManager::loadedBonusType(), BonusType::None);
  EXPECT_EQ(Level(BonusType::Bomb), 2);
  // A second return must not put back a remembered ball again, so it has to notice that no bonus
  // is loaded.
  BonusesManager::ReturnBonusToInventory();
  EXPECT_EQ(gun().ballConfig(), before) << "returning with nothing loaded leaves the gun alone";

  // Loads the bomb again after the return, which also shows that a returned bonus can be used
  // later.
  BonusesManager::ActivateBonusFromInventory(BonusType::Bomb);
  gun().Shoot();
  EXPECT_EQ(Level(BonusType::Bomb), 1);
  EXPECT_EQ(BonusesManager::loadedBonusType(), BonusType::None);
  EXPECT_EQ(BonusesManager::bonusesUsedByType().Get(BonusType::Bomb), 1);
  gun().Shoot();
  EXPECT_EQ(Level(BonusType::Bomb), 1) << "the next plain shot pays nothing";
}

// Neither bonus is stocked here, and both still load, as the stock is charged at the shot. The
// ball to restore must be remembered at the first load only; remembering it again at the second
// would bring back the bomb.
TEST_F(BonusesManagerTest, LoadingABonusOverAnotherGivesTheFirstBack) {
  b.PlayEmpty();
  const BallConfig plain = gun().ballConfig();
  BonusesManager::ActivateBonusFromInventory(BonusType::Bomb);
  BonusesManager::ActivateBonusFromInventory(BonusType::Laser);
  EXPECT_EQ(BonusesManager::loadedBonusType(), BonusType::Laser);
  BonusesManager::ReturnBonusToInventory();
  EXPECT_EQ(gun().ballConfig(), plain) << "the plain ball, not the bomb, comes back";
}

// Carries a loaded bomb over a win into the next level. If the load survived, the first shot there
// would fire a bomb the player never chose and take it from the new level's stock.
TEST_F(BonusesManagerTest, ABombStillLoadedWhenTheLevelEndsIsNeitherFiredNorPaidLater) {
  b.PlayEmpty();
  BonusesManager::AddItemToLevelInventory(BonusType::Bomb, 1);
  BonusesManager::ActivateBonusFromInventory(BonusType::Bomb);
  // These two balls are there to be removed: with nothing more to spawn, emptying the field wins
  // the level.
  s.PlaceChain(0, {BallColor::Red, BallColor::Red}, 20);
  s.gm().RemoveBallsLine(s.chain(0), RemovalFlags::None);  // the last balls go: a win
  ASSERT_TRUE(s.RunUntil([] { return GameManager::currGameState() == GameState::LevelComplete; }, 5));
  EXPECT_EQ(Level(BonusType::Bomb), 1) << "still in the stock, for the bubble to pay out";
  EXPECT_EQ(BonusesManager::loadedBonusType(), BonusType::None);

  // Gives the next level a bomb of its own. Without it the stock would stand at 0, and since
  // stocks stop at zero, a wrongly charged shot could not be seen.
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Bomb, 1}});
  BonusesManager::SelectBonusForLevel(BonusType::Bomb, true);
  ASSERT_TRUE(b.sc.LoadStraight(GameMode::NewOrder));
  ASSERT_TRUE(s.StartPlay());
  // Lets the gun's shot interval pass, so that the shot below is really fired.
  s.RunSeconds(0.3f);
  gun().Shoot();
  EXPECT_EQ(Level(BonusType::Bomb), 1) << "the first shot of the next level is a plain one, and free";
}

TEST_F(BonusesManagerTest, TheColourBombTakesTheLevelsFirstColour) {
  b.PlayEmpty();
  for (BallColor first : {BallColor::Blue, BallColor::Magenta}) {
    SCOPED_TRACE(std::string(BallColorName(first)));
    // Red stands second both times, so a choice that ignored the order of the list would show up
    // as a red bomb.
    s.gm().selectedColors = {first, BallColor::Red};
    BonusesManager::ActivateBonusFromInventory(BonusType::ColorBomb);
    EXPECT_EQ(gun().ballConfig(), (BallConfig{BallType::Bonus, first, BonusType::ColorBomb}));
    // Puts the plain ball back before the next colour is tried and before the gun's ball is read
    // after the loop.
    BonusesManager::ReturnBonusToInventory();
  }
  s.gm().selectedColors.clear();
  const BallConfig plain = gun().ballConfig();
  BonusesManager::ActivateBonusFromInventory(BonusType::ColorBomb);
  EXPECT_EQ(BonusesManager::loadedBonusType(), BonusType::None) << "no level colour, no colour bomb";
  EXPECT_EQ(gun().ballConfig(), plain);
}

// The chain holds 30 red, 10 green and 5 blue balls, so red is the commonest colour and green the
// next. Repaint turns 20 red ones, which leaves 10 red, 30 green and 5 blue.
TEST_F(BonusesManagerTest, RepaintTurnsTheTwentyFrontBallsOfTheCommonestColourIntoTheNext) {
  b.PlayEmpty();
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Repaint, 1}});
  // Head first: red and green alternate (10 of each), then 5 blue, then 20 more red.
  std::vector<BallColor> colors;
  for (int i = 0; i < 10; ++i) colors.insert(colors.end(), {BallColor::Red, BallColor::Green});
  colors.insert(colors.end(), 5, BallColor::Blue);
  colors.insert(colors.end(), 20, BallColor::Red);
  // The head stands at 38 and each further ball one ball size behind it, so the order of the list
  // is the order from the front.
  double d = 38;
  for (BallColor c : colors) {
    s.PlaceBall(0, BallConfig{BallType::Common, c}, d);
    d -= s.size();
  }
  s.gm().UpdateColors();
  // Read before the repaint, because using it makes this ball the gun's current one.
  const BallConfig next = gun().nextBallConfig();

  BonusesManager::ActivateBonusFromInventory(BonusType::Repaint);
  std::vector<BallColor> expected = colors;
  int turned = 0;
  // Walks from the head and stops turning at the limit: the 10 red balls of the alternating part
  // come first, then the first 10 of the red tail. Blue and green balls are passed over without
  // counting.
  for (BallColor& c : expected)
    if (c == BallColor::Red && turned < BonusesManager::REPAINTED_MAX_COUNT) {
      c = BallColor::Green;
      ++turned;
    }
  EXPECT_EQ(s.Colors(0), expected) << "the first 20 red from the front become green; 10 red stay";
  EXPECT_EQ(gun().ballConfig(), next) << "the gun moves on by one ball";
  EXPECT_EQ(Permanent(BonusType::Repaint), 0);
  EXPECT_EQ(BonusesManager::bonusesUsedByType().Get(BonusType::Repaint), 1);
}

// Repaint needs two colours among the plain balls. Here the second colour comes from a special
// ball, so the bonus must decline, and declining must cost neither stock nor a ball of the gun.
TEST_F(BonusesManagerTest, RepaintWithOnePlainColourDoesNothingAndCostsNothing) {
  b.PlayEmpty();
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Repaint, 1}});
  s.PlaceChain(0, {BallColor::Red, BallColor::Red, BallColor::Red}, 20);
  s.PlaceBall(0, BallConfig{BallType::Special, BallColor::Blue, BonusType::None, SpecialBallType::Slime}, 18.2);
  // Lists two colours on purpose, so that counting the available colours is not enough to see that
  // a repaint has no target.
  s.gm().availableColors = {BallColor::Red, BallColor::Blue};  // the special ball counts as blue
  const BallConfig current = gun().ballConfig();
  BonusesManager::ActivateBonusFromInventory(BonusType::Repaint);
  EXPECT_EQ(s.Colors(0), (std::vector<BallColor>{BallColor::Red, BallColor::Red, BallColor::Red, BallColor::Blue}));
  EXPECT_EQ(Permanent(BonusType::Repaint), 1);
  EXPECT_EQ(gun().ballConfig(), current) << "the gun does not move on";
}

// The two stocks treat an unknown type differently: the level stock ignores it, while the
// permanent stock takes it in as a new key. Removing more than is held stops at 0 in both.
TEST_F(BonusesManagerTest, TheStocksStayWithinTheirKeysAndNeverGoBelowZero) {
  BonusesManager::AddItemToLevelInventory(BonusType::Laser, 3);
  EXPECT_FALSE(BonusesManager::levelInventory().Contains(BonusType::Laser)) << "the level stock has three keys";
  // An ignored item must not be announced either, or listeners would be told of a change that did
  // not happen.
  EXPECT_TRUE(levelEvents.empty());
  BonusesManager::AddItemToLevelInventory(BonusType::Bomb, 1);
  // Takes 5 from a stock of 1, which must give 0 and not -4.
  BonusesManager::RemoveItemFromLevelInventory(BonusType::Bomb, 5);
  EXPECT_EQ(Level(BonusType::Bomb), 0);
  BonusesManager::RemoveItemFromPermanentInventory(BonusType::Laser, 2);
  // Expects 0 and not the helper's fallback of -1, so the removal itself must have created the
  // key.
  EXPECT_EQ(Permanent(BonusType::Laser), 0) << "a type not held is listed with none";
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Laser, 2}, {BonusType::Rewind, 1}});
  // Takes 3 from 2, again stopping at 0, and the Rewind checked below must not be affected.
  BonusesManager::RemoveItemFromPermanentInventory(BonusType::Laser, 3);
  EXPECT_EQ(Permanent(BonusType::Laser), 0);
  EXPECT_EQ(Permanent(BonusType::Rewind), 1);
}

// The order of a bag is random, so several seeds are tried. The rules checked are those that hold
// for any order: two of each kind, and a time pause last.
TEST_F(BonusesManagerTest, EveryBagOfFreedBonusesHoldsTwoOfEachAndEndsWithATimePause) {
  for (std::uint64_t seed : {1u, 2u, 7u, 42u, 1000u}) {
    SCOPED_TRACE(seed);
    platform::Random::InitState(seed);
    b.freed.clear();
    // A level has not been started here, so the row is either still unfilled or a full bag of 3
    // kinds times 2. The draining that follows can end because an emptied row is refilled at the
    // next draw and not at once.
    ASSERT_TRUE(b.manager->bonusesRow().empty() || b.manager->bonusesRow().size() == 6);
    // Drain what an earlier seed left, so each seed starts a fresh bag.
    while (!b.manager->bonusesRow().empty()) b.manager->SpawnBonusOnPos({});
    b.freed.clear();
    // Six draws use up exactly one bag; a seventh would mix in the next one and spoil the counts.
    for (int i = 0; i < 6; ++i) b.manager->SpawnBonusOnPos({});
    std::map<BonusType, int> counts;
    for (BonusType t : b.freed) ++counts[t];
    EXPECT_EQ(counts, (std::map<BonusType, int>{{BonusType::Bomb, 2}, {BonusType::ColorBomb, 2},
                                                {BonusType::TimePause, 2}}));
    ASSERT_EQ(b.freed.size(), 6u);
    EXPECT_EQ(b.freed.back(), BonusType::TimePause) << "the row's last entry comes out only when alone";
  }
}

// Changes the level's list of kinds while it is being played, in three stages: bombs alone,
// nothing, and no list at all. The row is emptied before the first and last counts, because
// bonuses already in it were drawn under the earlier rule.
TEST_F(BonusesManagerTest, ALevelFreesOnlyTheBonusesItsTemplateNames) {
  // Has to come before PlayEmpty, since the wait between attempts is set before the level starts.
  b.manager->waitTime = 0.05f;
  b.PlayEmpty();
  // Eight plain balls and the final one: enough for bonus balls.
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue, BallColor::Yellow, BallColor::Red,
                   BallColor::Green, BallColor::Blue, BallColor::Yellow}, 24);
  s.PlaceBall(0, BallConfig{BallType::Final, BallColor::Red}, 24 - 8 * s.size());
  platform::GameObject* level = platform::GameObject::Create("TeachingLevel");
  auto* teaching = level->AddComponent<LevelBonusBalls>();

  // A level that names only the bomb makes bonus balls that free bombs, a whole bag of them.
  teaching->kinds = {BonusType::Bomb};
  // Checks the marking of balls, while the draws below check which bonuses come out; the list of
  // kinds governs both.
  EXPECT_TRUE(s.RunUntil([&] { return !b.manager->bonusBalls().empty(); }, 1));
  while (!b.manager->bonusesRow().empty()) b.manager->SpawnBonusOnPos({});
  b.freed.clear();
  // All four must be bombs, however many bags they come from.
  for (int i = 0; i < 4; ++i) b.manager->SpawnBonusOnPos({});
  EXPECT_EQ(b.freed, std::vector<BonusType>(4, BonusType::Bomb));

  // One that names none makes no bonus balls at all.
  teaching->kinds.clear();
  // Clears the glow left from the first stage. With a marked ball still in the list, the wait
  // below would succeed at once and the check would fail.
  for (Ball* ball : s.chain(0))
    if (ball->isBonusBall()) ball->SetIsBonusBall(false);
  // Half a second covers about ten waits of 0.05 seconds, so a ball would have been marked by now
  // if marking were still allowed.
  EXPECT_FALSE(s.RunUntil([&] { return !b.manager->bonusBalls().empty(); }, 0.5f));

  // Gone with its level: every bonus of the level stock again.
  platform::GameObject::Destroy(level);
  // Lets the scene run on after the destruction, so the level's list is gone before the next bag
  // is filled.
  s.RunSeconds(0.05f);
  while (!b.manager->bonusesRow().empty()) b.manager->SpawnBonusOnPos({});
  b.freed.clear();
  for (int i = 0; i < 6; ++i) b.manager->SpawnBonusOnPos({});
  // Two colour bombs and two time pauses in six draws show that the full set is back, since the
  // bomb was the one kind allowed before.
  EXPECT_EQ(std::count(b.freed.begin(), b.freed.end(), BonusType::ColorBomb), 2);
  EXPECT_EQ(std::count(b.freed.begin(), b.freed.end(), BonusType::TimePause), 2);
}

// Counts which balls get marked over many attempts. From the head the chain is red, green, blue,
// special, red, green, blue, yellow and the final ball; of its seven plain balls the first four
// may be chosen and the last three may not.
TEST_F(BonusesManagerTest, BonusBallsAreMadeInTheFrontHalfOfAChainOnly) {
  b.manager->waitTime = 0.05f;  // seconds between attempts, set before the level starts
  b.PlayEmpty();
  // Seven plain balls, a special one among them that is never chosen, and the track's final ball.
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue}, 24);
  s.PlaceBall(0, BallConfig{BallType::Special, BallColor::Red, BonusType::None, SpecialBallType::Slime},
              24 - 3 * s.size());
  s.PlaceChain(0, {BallColor::Red, BallColor::Green, BallColor::Blue, BallColor::Yellow}, 24 - 4 * s.size());
  s.PlaceBall(0, BallConfig{BallType::Final, BallColor::Red}, 24 - 8 * s.size());
  // Holds the plain balls in chain order, so an index here is a place from the front with the
  // special ball left out: index 3 is the red ball right behind it.
  std::vector<Ball*> eligible;
  for (Ball* ball : s.chain(0))
    if (ball->ballConfig().ballType == BallType::Common) eligible.push_back(ball);
  ASSERT_EQ(eligible.size(), 7u);

  std::vector<int> chosen(7, 0);
  // With four equal chances, a given ball would be missed 120 times in a row about once in 10 to
  // the power 15, so a front ball with no mark points to a wrong range and not to bad luck.
  for (int attempt = 0; attempt < 120; ++attempt) {
    ASSERT_TRUE(s.RunUntil([&] { return !b.manager->bonusBalls().empty(); }, 1));
    Ball* marked = b.manager->bonusBalls().back();
    const auto at = std::find(eligible.begin(), eligible.end(), marked);
    // Also guards the index below, which would lie past the end of the counts if the ball were not
    // found.
    ASSERT_NE(at, eligible.end()) << "only a plain ball is marked";
    ++chosen[static_cast<size_t>(at - eligible.begin())];
    // Takes the mark off so the list is empty again; otherwise the next wait would end at once and
    // count the same ball twice.
    marked->SetIsBonusBall(false);
  }
  for (int i = 0; i < 4; ++i) EXPECT_GT(chosen[static_cast<size_t>(i)], 0) << "ball " << i << " of the front four";
  for (int i = 4; i < 7; ++i) EXPECT_EQ(chosen[static_cast<size_t>(i)], 0) << "ball " << i << " of the back half";
}

}  // namespace
}  // namespace quorb::testing
