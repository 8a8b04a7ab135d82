// Gold: spending and adding with their events and saves; and every value the built managers
// own, saved and read back by the next start.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/Announcer.h"
#include "EconomyTestSupport.h"
#include "core/GameManager.h"

namespace quorb::testing {
namespace {

// Drives the gold total through a running set of managers and checks it from three sides: the
// amount held, the events raised and the record on disk. The fixture subscribes to the static
// events when it is built, so a test's list holds the announced amounts in order. A test places a
// saved record if it needs one, calls StartRun, acts, then reads the result back with OnDisk; the
// last test joins two runs with EndRun between them.
class MoneyManagerTest : public EconomyTest {
 protected:
  std::vector<int> changes;
  int refusals = 0;
  platform::Subscription changeSub = MoneyManager::MoneyChanged.Subscribe([this](std::int32_t v) { changes.push_back(v); });
  platform::Subscription refusalSub = MoneyManager::NotEnoughMoney.Subscribe([this] { ++refusals; });
};

TEST_F(MoneyManagerTest, SpendingAllThatIsHeldWorksAndOneMoreIsRefused) {
  Saved(5, {}, {}, 100);
  StartRun();
  ASSERT_EQ(money->MoneyAmount(), 100);
  EXPECT_TRUE(changes.empty()) << "loading is not a change";

  EXPECT_TRUE(money->TryToSpendMoney(100));
  EXPECT_EQ(money->MoneyAmount(), 0);
  EXPECT_EQ(changes, std::vector<int>{0});
  EXPECT_EQ(OnDisk().goldAmount, 0);

  // Counted after the successful spend, which has saved already, so an equal count below shows
  // that the refusal wrote nothing.
  const int savesBefore = saves;
  EXPECT_FALSE(money->TryToSpendMoney(1));
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(money->MoneyAmount(), 0);
  EXPECT_EQ(changes, std::vector<int>{0}) << "a refused spend changes nothing";
  EXPECT_EQ(saves, savesBefore);
}

TEST_F(MoneyManagerTest, EveryChangeTellsAndSavesEvenAddingNothing) {
  StartRun();
  money->AddMoney(0);
  EXPECT_EQ(changes, std::vector<int>{0});
  EXPECT_EQ(saves, 1);
  money->AddMoney(250);
  EXPECT_EQ(changes, (std::vector<int>{0, 250}));
  EXPECT_EQ(OnDisk().goldAmount, 250);
}

TEST_F(MoneyManagerTest, GoldStopsAtTheTopOfItsRangeInsteadOfTurningIntoDebt) {
  StartRun();
  // Five below the top, so adding 10 would pass it by 5 and wrap to a negative amount without the
  // clamp.
  money->SetMoneyAmount(std::numeric_limits<std::int32_t>::max() - 5);
  money->AddMoney(10);
  EXPECT_EQ(money->MoneyAmount(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(OnDisk().goldAmount, std::numeric_limits<std::int32_t>::max());
}

TEST_F(MoneyManagerTest, EveryValueTheManagersOwnIsSavedAndReadBackByTheNextStart) {
  StartRun();
  money->AddMoney(375);
  for (int lost = 0; lost < 2; ++lost) Announcer::StateChanged(GameState::LevelEnding, GameState::GameOver);
  const platform::TimeSpan countdown = clock.now;
  statistics->AddStatisticValue(GameStatisticsManager::StatisticValue::Session, 0, true);
  const GameProgressData written = OnDisk();
  EndRun();

  // Nothing the managers own was left at its fresh value.
  EXPECT_EQ(written.goldAmount, 375);
  EXPECT_EQ(written.lifesCount, 3);
  EXPECT_EQ(written.lifesCooldown, countdown);
  EXPECT_EQ(written.statistic->at("Session"), 1);

  // The clock moves on between the runs, so the countdown matches only if the stored moment is
  // loaded, not one taken afresh.
  clock.Advance(Minutes(10));
  StartRun();
  EXPECT_EQ(money->MoneyAmount(), 375);
  EXPECT_EQ(lifes->LifesCount(), 3);
  EXPECT_EQ(lifes->staticCooldown(), countdown);
  // The record held 1; the second start adds one of its own.
  EXPECT_EQ(statistics->GetStatisticValue(GameStatisticsManager::StatisticValue::Session), 2);

  // A manager that has gone no longer writes its value: the record keeps the last one.
  money.reset();
  // Put straight into the shared record. The save that AddLife(0) causes would overwrite it with
  // 375 if the gold manager still took part.
  GameDataStorageManager::LoadedGameProgressData.goldAmount = 9;
  lifes->AddLife(0);
  EXPECT_EQ(OnDisk().goldAmount, 9);
  EXPECT_EQ(MoneyManager::Instance, nullptr);
}

}  // namespace
}  // namespace quorb::testing
