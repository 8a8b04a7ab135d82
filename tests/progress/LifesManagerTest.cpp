// Lives: the count at start-up after time away, lost levels, lives back by the wall clock (also
// across restarts), unlimited periods, and a clock set back.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/Announcer.h"
#include "EconomyTestSupport.h"
#include "core/GameManager.h"
#include "core/UpdateProvider.h"
#include "progress/LocalWallClock.h"

namespace quorb::testing {
namespace {

using platform::TimeSpan;

class LifesManagerTest : public EconomyTest {
 protected:
  std::vector<int> counts;
  platform::Subscription countSub =
      LifesManager::OnLifesCountUpdate.Subscribe([this](std::int32_t c) { counts.push_back(c); });

  static void LoseALevel() { Announcer::StateChanged(GameState::LevelEnding, GameState::GameOver); }
  static void Frame() { Announcer::Frame(); }
};

TEST_F(LifesManagerTest, AtStartUpLivesThatCameBackWhileClosedAreCounted) {
  enum class Countdown { None, FromNow, AsSaved };
  struct Case {
    const char* name;
    std::int32_t lives;
    std::optional<double> startedMinutesAgo;  // none: no countdown saved
    std::int32_t expectedLives;
    Countdown countdown;
    double minutesToNextLife;
  };
  const Case cases[] = {
      {"3 lives, countdown 75 min ago: full again", 3, 75, 5, Countdown::None, 0},
      {"3 lives, countdown 45 min ago: one back, the next from now", 3, 45, 4, Countdown::FromNow, 30},
      {"3 lives, countdown 29 min ago: none yet", 3, 29, 3, Countdown::AsSaved, 1},
      {"no lives, ten days away", 0, 14400, 5, Countdown::None, 0},
      {"4 lives and no countdown: one starts", 4, std::nullopt, 4, Countdown::FromNow, 30},
      {"full, with a countdown left over: it stops", 5, 10, 5, Countdown::None, 0},
      {"countdown an hour ahead (clock set back): starts again from now", 3, -60, 3, Countdown::FromNow, 30},
      {"countdown days ahead: still one period at most", 2, -3 * 24 * 60, 2, Countdown::FromNow, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TimeSpan started = c.startedMinutesAgo ? clock.now - Minutes(*c.startedMinutesAgo) : TimeSpan::Zero();
    Saved(c.lives, started);
    StartRun();
    EXPECT_EQ(lifes->LifesCount(), c.expectedLives);
    switch (c.countdown) {
      case Countdown::None: EXPECT_EQ(lifes->staticCooldown(), TimeSpan::Zero()); break;
      case Countdown::FromNow: EXPECT_EQ(lifes->staticCooldown(), clock.now); break;
      case Countdown::AsSaved: EXPECT_EQ(lifes->staticCooldown(), started); break;
    }
    if (c.expectedLives < LifesManager::MAX_LIFES) {
      EXPECT_EQ(lifes->CurrCooldown(), Minutes(c.minutesToNextLife));
    }
  }
}

TEST_F(LifesManagerTest, ACountdownStartThatIsNoMomentRestartsFromNow) {
  Saved(3, TimeSpan::FromTicks(-1));
  StartRun();
  EXPECT_EQ(lifes->LifesCount(), 3) << "no lives handed out for a nonsense start";
  EXPECT_EQ(lifes->staticCooldown(), clock.now);
}

TEST_F(LifesManagerTest, ALostLevelCostsALifeAndIsSaved) {
  StartRun();  // first start: 5 lives
  ASSERT_EQ(lifes->LifesCount(), 5);
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 4);
  EXPECT_EQ(OnDisk().lifesCount, 4);
  EXPECT_EQ(OnDisk().lifesCooldown, clock.now) << "losing with full lives starts the countdown";
  const TimeSpan firstLoss = clock.now;

  clock.Advance(Minutes(10));
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 3);
  EXPECT_EQ(OnDisk().lifesCooldown, firstLoss) << "a countdown that runs is not restarted";
  EXPECT_EQ(counts, (std::vector<int>{5, 4, 3}));

  // 30 minutes after the first loss, the next frame brings one back and saves it.
  clock.Advance(Minutes(20));
  Frame();
  EXPECT_EQ(lifes->LifesCount(), 4);
  EXPECT_EQ(OnDisk().lifesCount, 4);
  EXPECT_EQ(OnDisk().lifesCooldown, clock.now);
  const int savesSoFar = saves;
  Frame();
  Frame();
  EXPECT_EQ(saves, savesSoFar) << "frames that change nothing write nothing";
}

TEST_F(LifesManagerTest, OtherStateChangesCostNothing) {
  StartRun();
  for (GameState next : {GameState::Menu, GameState::Loading, GameState::LevelStarting, GameState::InGame,
                         GameState::LevelEnding, GameState::LevelComplete, GameState::Pause}) {
    Announcer::StateChanged(GameState::InGame, next);
  }
  EXPECT_EQ(lifes->LifesCount(), 5);
}

TEST_F(LifesManagerTest, LivesComeBackByTheWallClockAcrossRestarts) {
  StartRun();
  LoseALevel();
  LoseALevel();
  EndRun();  // the game is closed with 3 lives

  clock.Advance(Minutes(29));
  StartRun();
  EXPECT_EQ(lifes->LifesCount(), 3);
  EXPECT_EQ(lifes->CurrCooldown(), Minutes(1));
  EndRun();

  clock.Advance(Minutes(2));  // 31 minutes after the loss
  StartRun();
  EXPECT_EQ(lifes->LifesCount(), 4);
  EXPECT_EQ(lifes->CurrCooldown(), Minutes(30)) << "the minute beyond the period is not carried over";
  money->AddMoney(0);  // any save writes the lives as they are now
  EXPECT_EQ(OnDisk().lifesCount, 4);
  EXPECT_EQ(OnDisk().lifesCooldown, clock.now);
  EndRun();

  clock.Advance(Minutes(30));
  StartRun();
  EXPECT_EQ(lifes->LifesCount(), 5);
  EXPECT_EQ(lifes->staticCooldown(), TimeSpan::Zero());
}

TEST_F(LifesManagerTest, AddingAndTakingLivesStaysWithinNoneAndFive) {
  struct Case {
    const char* name;
    std::int32_t from, add, expected;
  };
  const Case cases[] = {
      {"3 and 4 more: full", 3, 4, 5}, {"3 less 5: none", 3, -5, 0}, {"full and one more", 5, 1, 5},
      {"2 and 1", 2, 1, 3},
  };
  StartRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lifes->AddLife(c.from - lifes->LifesCount());
    lifes->AddLife(c.add);
    EXPECT_EQ(lifes->LifesCount(), c.expected);
    EXPECT_EQ(OnDisk().lifesCount, c.expected);
  }
  // At none, losing stores none again and still tells.
  lifes->AddLife(-5);
  counts.clear();
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 0);
  EXPECT_EQ(counts, std::vector<int>{0});
}

TEST_F(LifesManagerTest, UnlimitedLivesFillTheLivesAndMakeLosingFree) {
  Saved(2, clock.now - Minutes(5));
  StartRun();
  const TimeSpan granted = clock.now;
  lifes->AddInfinityLifesForMinutes(60);
  EXPECT_EQ(lifes->LifesCount(), 5);
  EXPECT_EQ(OnDisk().lifesInfinityCooldown, granted + Minutes(60));
  EXPECT_EQ(OnDisk().lifesCooldown, TimeSpan::Zero());

  // Granted again before the end: the end moves on by 60 minutes.
  clock.Advance(Minutes(30));
  lifes->AddInfinityLifesForMinutes(60);
  EXPECT_EQ(lifes->staticLifesInfinityBeforeCooldown(), granted + Minutes(120));
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 5) << "losing during the period costs nothing";
  Frame();
  EXPECT_EQ(lifes->CurrInfinityCooldown(), Minutes(90));

  // Through a restart the period goes on; after its end a loss costs a life again.
  EndRun();
  clock.Advance(Minutes(60));
  StartRun();
  EXPECT_EQ(lifes->staticLifesInfinityBeforeCooldown(), granted + Minutes(120));
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 5);
  clock.Advance(Minutes(31));
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 4);

  // A period that has ended is forgotten at the next start.
  EndRun();
  StartRun();
  EXPECT_EQ(lifes->staticLifesInfinityBeforeCooldown(), TimeSpan::Zero());
}

TEST_F(LifesManagerTest, APeriodGrantedAfterAnEndedOneRunsFromNow) {
  StartRun();
  const TimeSpan granted = clock.now;
  lifes->AddInfinityLifesForMinutes(60);
  clock.Advance(Minutes(180));  // ended two hours ago, still remembered in this run
  lifes->AddInfinityLifesForMinutes(60);
  EXPECT_EQ(lifes->staticLifesInfinityBeforeCooldown(), clock.now + Minutes(60))
      << "an hour granted is an hour to play, not one added to a past end (" << granted.ticks << ")";
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 5);

  lifes->ResetInfinityLifes();
  EXPECT_EQ(OnDisk().lifesInfinityCooldown, TimeSpan::Zero());
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 4);
}

TEST_F(LifesManagerTest, AClockSetBackNeitherHandsOutLivesNorLocksThem) {
  StartRun();
  LoseALevel();
  const TimeSpan lost = clock.now;
  clock.Advance(Minutes(10));

  // Back a little, still after the loss: the countdown goes on, a little longer.
  clock.now = lost + Minutes(5);
  Frame();
  EXPECT_EQ(lifes->staticCooldown(), lost);
  EXPECT_EQ(lifes->CurrCooldown(), Minutes(25));

  // Back two days: the countdown starts again from now instead of waiting two days.
  clock.now = lost - TimeSpan::FromDays(2);
  Frame();
  EXPECT_EQ(lifes->LifesCount(), 4);
  EXPECT_EQ(lifes->staticCooldown(), clock.now);
  EXPECT_EQ(lifes->CurrCooldown(), Minutes(30));
  EXPECT_EQ(OnDisk().lifesCooldown, clock.now);

  clock.Advance(Minutes(30));
  Frame();
  EXPECT_EQ(lifes->LifesCount(), 5);
}

TEST(LocalWallClockTest, MomentsAreTicksOfTheLocalTimeSinceYearOne) {
  // 1 January 2020 and 2100, 00:00, as moments.
  constexpr TimeSpan from2020 = TimeSpan::FromTicks(637'134'336'000'000'000);
  constexpr TimeSpan from2100 = TimeSpan::FromTicks(662'380'416'000'000'000);
  const TimeSpan now = LocalWallClock::Default().Now();
  EXPECT_GT(now, from2020);
  EXPECT_LT(now, from2100);
  // A shifted clock runs the given time ahead.
  const TimeSpan ahead = LocalWallClock(Minutes(31)).Now() - LocalWallClock().Now();
  EXPECT_NEAR(ahead.TotalMinutes(), 31, 1.0 / 60);
}

}  // namespace
}  // namespace quorb::testing

namespace quorb::testing {
namespace {

// Unlimited lives are granted by the minute: a saved end years ahead is no grant of the game's.
TEST_F(LifesManagerTest, AnEndOfUnlimitedLivesFurtherAheadThanAnyGrantEndsNow) {
  Saved(2, TimeSpan::Zero(), ManualClock::START + TimeSpan::FromTicks(400 * TimeSpan::TICKS_PER_DAY));
  StartRun();
  EXPECT_EQ(lifes->staticLifesInfinityBeforeCooldown(), TimeSpan::Zero());
  LoseALevel();
  EXPECT_EQ(lifes->LifesCount(), 1) << "losing costs a life again";

  Saved(2, TimeSpan::Zero(), ManualClock::START + Minutes(90));
  StartRun();
  EXPECT_EQ(lifes->staticLifesInfinityBeforeCooldown(), ManualClock::START + Minutes(90)) << "a real grant stays";
}

}  // namespace
}  // namespace quorb::testing
