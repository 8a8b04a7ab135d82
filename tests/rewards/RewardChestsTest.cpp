// The home screen's reward chests without their screen: the star chest fills with the stars of
// won levels (never past 20) and books the stars on their way whenever the player leaves; the
// level chest opens at the next tenth level; opening either grants its three rewards at once
// and saves them, whether or not anything shows the opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bonuses/BonusesManager.h"
#include "platform/events/Port.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "progress/EconomyTestSupport.h"
#include "progress/PermanentInventorySave.h"
#include "rewards/ChestController.h"
#include "rewards/QuorbChestController.h"
#include "rewards/RewardsSetup.h"
#include "rewards/StarChestController.h"
#include "rewards/ports/LivesStorage.h"
#include "rewards/ports/PermanentBonusStock.h"
#include "scoring/ScoreManager.h"
#include "scoring/ScoringSetup.h"
#include "support/Announcer.h"

namespace quorb::testing {
namespace {

// The step of one simulated frame. Waits are given in seconds and turned into whole frames of this
// length, so a test's timing does not depend on the machine it runs on.
constexpr float kFrame = 1.0f / 60.0f;

// The parts of the save that decide whether a chest can open. With the defaults the star chest is
// empty and the level chest is still locked, so a test names just what it needs. Designated
// initializers must follow this field order.
struct Progress {
  int stars = 0;
  int newOrderLevel = 1;
  int classicLevel = 1;
  int nextLevelChest = 10;
};

// Each test plays the same path: Start writes a save and builds the game from it, announcements
// stand in for levels ending, frames let stars fly, and the results are read from the controllers
// and from the file on disk. The controllers are reached through static instances, which the next
// Start replaces.
class RewardChestsTest : public EconomyTest {
 protected:
  platform::Engine engine;
  // Built on the engine, so it must be declared after it; members are destroyed in reverse order,
  // which takes the tweens down first.
  platform::TweenSystem tweens{engine};
  // Filled in by the "Game" scene's builder, so it is null until the first Start and belongs to
  // the game started last.
  ScoreManager* score = nullptr;

  void SetUp() override {
    EconomyTest::SetUp();
    engine.RegisterScene("Empty", [](platform::Scene&) {});
    // The builder runs on each load of the scene and not on registration. That is how one test can
    // start many games, and why it captures the fixture to hand out the new score keeper.
    engine.RegisterScene("Game", [this](platform::Scene& scene) {
      score = ScoringSetup::Build(scene);
      RewardsSetup::Build(scene);
    });
    engine.LoadScene("Empty");
  }
  // The chests go before the save they write to.
  void TearDown() override {
    engine.LoadScene("Empty");
    EconomyTest::TearDown();
  }

  // A game started over this saved progress, with the reward chests and the score keeper; the
  // last one's objects are gone first.
  void Start(Progress p) {
    engine.LoadScene("Empty");
    // The fixture is a complete save, so whatever is not overwritten below keeps its fresh value
    // from one case to the next.
    GameProgressData d = *NrbfReader::Read(ReadFile(FixturePath("fresh.quorb")));
    d.appVersion = platform::AppInfo::Version();
    d.chestStarsCount = p.stars;
    d.lastPlayedLevelNewOrder = p.newOrderLevel;
    d.lastPlayedLevelClassic = p.classicLevel;
    d.nextLevelChestOpenValue = p.nextLevelChest;
    // The file has to be in place before the run starts and the scene is built, because the new
    // game is to begin with these counts.
    WriteFile(folder.File(FileStorage::FILE_NAME), NrbfWriter::Write(d));
    StartRun();
    engine.LoadScene("Game");
  }
  // Valid only while the "Game" scene is loaded. It looks the instance up on each call, so a test
  // that starts several games never holds on to the chest of an earlier one.
  static StarChestController& stars() { return *StarChestController::Instance; }
  // The level chest's component sits on the same object as the ChestController. Static, because
  // the captureless lambdas in the case tables have no fixture to call it on.
  static QuorbChestController* LevelChest() {
    return ChestController::Instance->gameObject()->GetComponent<QuorbChestController>();
  }
  void RunSeconds(float s) {
    // Adding a half rounds to the nearest frame: 0.7 s gives 42 frames and 0.1 s gives 6. Plain
    // truncation could lose a frame whenever the float division lands just under the whole number.
    for (int i = 0, n = static_cast<int>(s / kFrame + 0.5f); i < n; ++i) engine.Frame(kFrame);
  }
  // The level just played ends as said and the next one starts loading.
  void LevelEnds(GameState how, int levelScore, float starProgress) {
    // The results go in before the announcements, since the first one is where a won level's stars
    // are worked out from them. The second one leaves the level's screen, which lets the stars set
    // off.
    score->SetLevelScores(levelScore);
    score->SetStarsProgress(starProgress);
    Announcer::StateChanged(GameState::InGame, how);
    Announcer::StateChanged(how, GameState::Loading);
  }
};

// Each case looks at the chest twice: after 0.1 s, when stars on their way must not be counted
// yet, and after another 3 s, when all of them have landed.
TEST_F(RewardChestsTest, TheStarChestTakesTheStarsOfWonLevelsUpToTwenty) {
  struct Case {
    const char* name;
    // Written to the save as it stands, so it may lie above the cap; 45 tests just that.
    int saved;
    GameState ended;
    int levelScore;
    float starProgress;  // 1 gives three stars, 0.8 two, 0.4 one
    int after;
  };
  // At 19 a win of three stars has room for one, so 20 is the end and two are lost. A progress of
  // 0.2 earns no star even though the level was won with a score.
  const Case cases[] = {
      {"three stars into an empty chest", 0, GameState::LevelComplete, 5000, 1, 3},
      {"one star at 19 of three won", 19, GameState::LevelComplete, 5000, 1, 20},
      {"nothing into a full chest", 20, GameState::LevelComplete, 5000, 1, 20},
      {"a saved 45 counts as full", 45, GameState::LevelComplete, 5000, 1, 20},
      {"nothing from a lost level", 5, GameState::GameOver, 5000, 1, 5},
      {"nothing from a level left for the menu", 5, GameState::Pause, 5000, 1, 5},
      {"nothing for a score of 0", 5, GameState::LevelComplete, 0, 1, 5},
      {"nothing for no star", 5, GameState::LevelComplete, 5000, 0.2f, 5},
      {"one star", 5, GameState::LevelComplete, 5000, 0.4f, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start({.stars = c.saved});
    LevelEnds(c.ended, c.levelScore, c.starProgress);
    RunSeconds(0.1f);
    // What the chest should show before any star lands: a saved 45 is read as 20, which makes the
    // case one where nothing changes.
    const int before = std::min(c.saved, StarChestController::STARS_TO_OPEN);
    if (c.after > before) {
      EXPECT_EQ(stars().lastValue(), before) << "the stars are still on their way";
    }
    RunSeconds(3);
    EXPECT_EQ(stars().lastValue(), c.after);
    EXPECT_EQ(stars().CanOpen(), c.after == StarChestController::STARS_TO_OPEN);
    // The file is checked only if stars were booked. Without a booking there need be no new save,
    // and the file may still hold the value Start wrote, such as 45.
    if (c.after != before) {
      EXPECT_EQ(OnDisk().chestStarsCount, c.after);
    }
  }
}

TEST_F(RewardChestsTest, LeavingBooksTheStarsStillOnTheirWayAtOnce) {
  struct Case {
    const char* name;
    // A plain function pointer cannot capture the fixture, so the ways out reach the game through
    // Engine::Current and the static instance.
    void (*leave)();
  };
  const Case cases[] = {
      {"the app loses focus", [] { platform::Engine::Current()->ApplicationFocus(false); }},
      {"the app quits", [] { platform::Engine::Current()->ApplicationQuit(); }},
      {"the counter goes away", [] { StarChestController::Instance->gameObject()->SetActive(false); }},
      {"the next level loads", [] { Announcer::StateChanged(GameState::LevelStarting, GameState::Loading); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start({.stars = 10});
    LevelEnds(GameState::LevelComplete, 5000, 1);
    RunSeconds(0.7f);  // two stars on their way, one still to set off
    ASSERT_EQ(stars().lastValue(), 10);
    // Only the sum is checked, so the test does not depend on which of the three stars have set
    // off by this frame.
    EXPECT_EQ(stars().starsInFlight() + stars().pendingStars(), 3);
    c.leave();
    // No frame runs between leaving and this check, so the booking has to happen inside the call
    // itself: 10 and the three stars make 13.
    EXPECT_EQ(stars().lastValue(), 13);
    EXPECT_EQ(OnDisk().chestStarsCount, 13);
    // Time for flights that were not cancelled to land. If booked stars still flew in, the count
    // would climb past 13, to as much as 16.
    RunSeconds(3);
    EXPECT_EQ(stars().lastValue(), 13) << "no star counted twice";
  }
}

// A won level's stars wait while its screen is up and reach the chest however the player leaves
// it: flying in when the screen goes, at once when the game loses focus or quits on it. Never
// twice.
TEST_F(RewardChestsTest, AWonLevelsStarsReachTheChestHoweverItsScreenIsLeft) {
  struct Case {
    const char* name;
    void (*leave)();
    // True where the game may get no further frame, so the stars must be saved within the call.
    // False where play goes on and they may fly in first.
    bool atOnce;
  };
  const Case cases[] = {
      {"the app quits on it", [] { platform::Engine::Current()->ApplicationQuit(); }, true},
      {"the app loses focus on it", [] { platform::Engine::Current()->ApplicationFocus(false); }, true},
      {"the next level loads", [] { Announcer::StateChanged(GameState::LevelComplete, GameState::Loading); }, false},
      {"the player goes to the menu", [] { Announcer::StateChanged(GameState::LevelComplete, GameState::Menu); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start({.stars = 10});
    score->SetLevelScores(5000);
    score->SetStarsProgress(1);  // three stars
    // Unlike LevelEnds, this stops at the first announcement, so the won level's screen stays up
    // and its stars are held back.
    Announcer::StateChanged(GameState::InGame, GameState::LevelComplete);
    RunSeconds(3);
    ASSERT_EQ(stars().lastValue(), 10) << "nothing flies while the won level's screen is up";
    // Stars held for the screen have a count of their own. The chest shows 10 while three more are
    // already owed to it.
    EXPECT_EQ(stars().wonLevelStars(), 3);
    c.leave();
    if (c.atOnce) {
      EXPECT_EQ(stars().lastValue(), 13);
      EXPECT_EQ(OnDisk().chestStarsCount, 13);
    }
    RunSeconds(3);
    EXPECT_EQ(stars().lastValue(), 13);
    EXPECT_EQ(OnDisk().chestStarsCount, 13);
    // Leaves the screen once more. After a quit or a lost focus the three stars are booked
    // already, and this second way out must find none left to send.
    Announcer::StateChanged(GameState::LevelComplete, GameState::Loading);
    RunSeconds(3);
    EXPECT_EQ(stars().lastValue(), 13) << "no star counted twice";
  }
}

// While its counter is off screen (the player is in a level), a won level's stars wait for it:
// they fly in once it shows, or are booked at once if the game quits first.
TEST_F(RewardChestsTest, StarsWaitForTheCounterToShow) {
  for (bool quits : {false, true}) {
    SCOPED_TRACE(quits ? "the game quits first" : "the counter shows");
    Start({.stars = 4});
    // Hidden before the level ends, so no star can set off in the frames between.
    stars().SetCounterShown(false);
    LevelEnds(GameState::LevelComplete, 5000, 1);
    RunSeconds(3);
    EXPECT_EQ(stars().lastValue(), 4) << "nothing flies unseen";
    // The won level's screen has been left, so the stars have moved on from wonLevelStars to the
    // queue for the counter.
    EXPECT_EQ(stars().pendingStars(), 3);
    if (quits) {
      platform::Engine::Current()->ApplicationQuit();
      EXPECT_EQ(OnDisk().chestStarsCount, 7);
    } else {
      stars().SetCounterShown(true);
      // Long enough to show that the stars fly rather than jump into the count, and too short for
      // the first to land.
      RunSeconds(0.1f);
      EXPECT_EQ(stars().lastValue(), 4) << "they fly in";
      RunSeconds(3);
    }
    EXPECT_EQ(stars().lastValue(), 7);
    // A star must leave the queue and the flight when it is booked; one left in either could be
    // counted again later.
    EXPECT_EQ(stars().pendingStars() + stars().starsInFlight(), 0);
  }
}

// The reward chests' bonuses and lives, as the bonus manager and the lives screen would take them.
struct Recorder : PermanentBonusStock, LivesStorage {
  std::map<BonusType, int> bonuses;
  // One entry for each life, holding its source, so a single comparison checks both how many were
  // given and where they came from.
  std::vector<std::string> lives;
  void AddItemToPermanentInventoryInventory(const std::map<BonusType, int>& items) override {
    // Adds up instead of overwriting, so bonuses of one type are still counted in full if they
    // arrive in several calls.
    for (const auto& [type, count] : items) bonuses[type] += count;
  }
  void AddLifeForStorage(int count, std::string_view source) override {
    for (int i = 0; i < count; ++i) lives.emplace_back(source);
  }
};

TEST_F(RewardChestsTest, OpeningAChestGrantsItsThreeRewardsAtOnce) {
  struct Case {
    const char* name;
    // Just enough to unlock the chest: 20 stars, or level 10 with the next opening at 10.
    Progress progress;
    void (*open)();
    // The amounts the first reward may have; which one comes out depends on the seed.
    std::vector<int> gold;
    const char* livesSource;
  };
  const Case cases[] = {
      {"the star chest", {.stars = 20}, [] { StarChestController::Instance->OpenStarsChest(); }, {10, 15, 20},
       ChestController::STAR_CHEST_SOURCE},
      {"the level chest", {.newOrderLevel = 10}, [] { RewardChestsTest::LevelChest()->OpenStarsChest(); }, {15, 20, 25, 30},
       ChestController::QUORB_CHEST_SOURCE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gathered over all seeds of one chest, so each chest has to produce every kind of reward by
    // itself.
    std::map<RewardType, int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Start(c.progress);
      // Seeded after Start, so random draws made while the game was being built cannot shift what
      // the chest draws.
      platform::Random::InitState(seed);
      // Declared before the two registrations, which are therefore undone first and never point at
      // a destroyed recorder.
      Recorder recorder;
      platform::Port<PermanentBonusStock>::Registration bonusAnswer{recorder};
      platform::Port<LivesStorage>::Registration livesAnswer{recorder};
      const int gold = money->MoneyAmount();
      c.open();
      const std::vector<Reward>& rewards = ChestController::Instance->rewards();
      ASSERT_EQ(rewards.size(), 3u);
      EXPECT_EQ(rewards[0].type, RewardType::Gold);
      EXPECT_NE(std::find(c.gold.begin(), c.gold.end(), rewards[0].count), c.gold.end()) << rewards[0].count;
      EXPECT_EQ(money->MoneyAmount() - gold, rewards[0].count);
      EXPECT_EQ(OnDisk().goldAmount, money->MoneyAmount()) << "saved before anything is shown";
      EXPECT_TRUE(rewards[1].type == RewardType::Bomb || rewards[1].type == RewardType::ColorBomb ||
                  rewards[1].type == RewardType::TimePause);
      // The third reward is either five lives or one bonus. With lives the recorder holds one
      // bonus, from the second reward; without them it holds two.
      const bool lives = rewards[2].type == RewardType::Lifes;
      EXPECT_EQ(rewards[2].count, lives ? 5 : 1);
      EXPECT_EQ(recorder.lives, lives ? std::vector<std::string>(5, c.livesSource) : std::vector<std::string>{});
      int bonuses = 0;
      for (const auto& [type, count] : recorder.bonuses) bonuses += count;
      EXPECT_EQ(bonuses, lives ? 1 : 2) << "handed over in one go";
      for (const Reward& r : rewards) ++seen[r.type];
    }
    EXPECT_EQ(seen.size(), 8u) << "every kind of reward came out in 40 openings";
  }
}

TEST_F(RewardChestsTest, WithoutTheirOwnersTheBonusesAndLivesGoIntoTheSave) {
  Start({.stars = 20});
  // Fixes the draw so that a failure repeats. The checks below accept either kind of third reward.
  platform::Random::InitState(3);
  StarChestController::Instance->OpenStarsChest();
  EXPECT_EQ(stars().lastValue(), 0) << "the chest starts again";
  const GameProgressData saved = OnDisk();
  EXPECT_EQ(saved.chestStarsCount, 0);
  int bonuses = 0;
  if (saved.permanentInventory)
    for (const auto& [type, count] : *saved.permanentInventory) bonuses += count;
  const size_t lives = saved.lifes ? saved.lifes->size() : 0;
  // Five lives and one bonus make 6; without lives the two bonuses make 2.
  EXPECT_EQ(bonuses + static_cast<int>(lives), lives ? 6 : 2);
  if (lives) {
    EXPECT_EQ(saved.lifes->front()->lifeSource, ChestController::STAR_CHEST_SOURCE);
  }

  // The first opening used up the stars, so this one must do nothing. Comparing whole saves also
  // catches gold, lives or bonuses granted a second time.
  StarChestController::Instance->OpenStarsChest();
  EXPECT_EQ(OnDisk(), saved) << "an empty chest does not open";
}

// In the game the bonus manager owns the stock and writes it into every save: a chest's bonuses
// go to it, so they show in its counts and are not undone by the next save.
TEST_F(RewardChestsTest, AChestsBonusesGoToTheLiveBonusManagerAndIntoTheSave) {
  // An optional, so each seed can replace the stock with a new one. Declared before the
  // registration that refers to it, so it outlives that registration.
  std::optional<PermanentInventorySave> stockSave;
  platform::Port<SavedBonusStock>::Registration stockAnswer;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Ended before emplace destroys the previous seed's stock, which the registration would
    // otherwise still answer with.
    stockAnswer.End();
    Start({.stars = 20});
    stockAnswer.Begin(stockSave.emplace());
    platform::GameObject::Create("BonusesManager")->AddComponent<BonusesManager>();
    platform::Random::InitState(seed);
    StarChestController::Instance->OpenStarsChest();
    // Each reward other than gold and lives is a single bonus, so this comes to 1 or 2.
    int expected = 0;
    for (const Reward& r : ChestController::Instance->rewards())
      if (r.type != RewardType::Gold && r.type != RewardType::Lifes) ++expected;
    int held = 0;
    for (const auto& [type, count] : BonusesManager::permanentInventory()) held += count;
    EXPECT_EQ(held, expected) << "in the manager's counts";
    money->AddMoney(1);  // any later save
    int saved = 0;
    if (const auto& stock = OnDisk().permanentInventory)
      for (const auto& [type, count] : *stock) saved += count;
    EXPECT_EQ(saved, expected) << "and in the save";
  }
  // The manager has to go while the stock and its registration still exist. Both are locals and
  // die at the end of this body, before TearDown would unload the scene.
  engine.LoadScene("Empty");
}

TEST_F(RewardChestsTest, TheLevelChestOpensAtTheNextTenthLevelOfEitherMode) {
  struct Case {
    // The higher of the two modes' levels is the one measured against next, so 4 and 10 open the
    // chest just as 10 and 1 do.
    int newOrder, classic, next;
    bool locked;
    int nextAfter;
  };
  // After opening, the next value is the first multiple of ten above the level reached: 10 and 11
  // lead to 20, while 23 leads to 30, skipping the 20 already passed. A locked chest keeps its
  // value.
  const Case cases[] = {{9, 1, 10, true, 10},   {10, 1, 10, false, 20}, {11, 3, 10, false, 20}, {1, 9, 10, true, 10},
                        {4, 10, 10, false, 20}, {2, 11, 10, false, 20}, {23, 5, 10, false, 30}, {15, 1, 20, true, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE("NewOrder " + std::to_string(c.newOrder) + ", Classic " + std::to_string(c.classic) +
                 ", next at " + std::to_string(c.next));
    Start({.newOrderLevel = c.newOrder, .classicLevel = c.classic, .nextLevelChest = c.next});
    QuorbChestController* chest = LevelChest();
    EXPECT_EQ(chest->locked(), c.locked);
    const int gold = money->MoneyAmount();
    chest->OpenStarsChest();
    // Gold tells whether the chest opened, as an opening always grants some and a locked chest
    // must grant none.
    EXPECT_EQ(money->MoneyAmount() > gold, !c.locked);
    EXPECT_EQ(chest->NextOpenValue, c.nextAfter);
    EXPECT_EQ(OnDisk().nextLevelChestOpenValue, c.nextAfter);
  }
}

}  // namespace
}  // namespace quorb::testing
