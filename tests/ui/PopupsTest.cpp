// The level-end popups, the gold and lives displays and the mode and settings screens in the
// game scene as a run builds it, pressed through the UI's pointer path: the second chance bought,
// refused and declined; the level-complete popup finishing on a skip and on a lost focus; the
// in-level shop; counters that take several gains at once; stored lives taken at 5 lives and
// below; the mode screen with and without free switches; settings that outlive a restart; the
// built-in player and an unattended run answering the offer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/Runtime.h"
#include "bonuses/BonusesManager.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "services/CustomAnalytics.h"
#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/audio/AudioHub.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "progress/ColorBlindSymbols.h"
#include "progress/EconomyTestSupport.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameProgressManager.h"
#include "progress/LevelManager.h"
#include "progress/NrbfReader.h"
#include "rewards/StarChestController.h"
#include "scoring/GroupedNumber.h"
#include "scoring/ScoreManager.h"
#include "screens/SkipProvider.h"
#include "services/Bootstrap.h"
#include "tools/AutoPlayer.h"
#include "ui/BuyBonusPopupSetup.h"
#include "ui/CompletePopup.h"
#include "ui/FirstLaunchGameModeSelect.h"
#include "ui/GameModeScreenSetup.h"
#include "ui/LevelEndPopupsSetup.h"
#include "ui/LevelHudSetup.h"
#include "ui/LifesScreenController.h"
#include "ui/LifesScreenItem.h"
#include "ui/LivesScreensSetup.h"
#include "ui/MoneyUiHolder.h"
#include "ui/OutOfTimePopUpController.h"
#include "ui/SettingsPanelSetup.h"
#include "ui/StateScreensSetup.h"
#include "ui/UIBuyBonusButton.h"
#include "support/ScreenDriver.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using S = GameState;
using L = LevelEndPopupsSetup;

constexpr float kFrame = ScreenDriver::kFrame;

GameObject* FindIn(platform::Transform* under, std::string_view name) { return ScreenDriver::FindIn(under, name); }

// The analytics events the screens send.
struct AnalyticsRecorder {
  // Holds copies, since the callback is handed only a view of the name and a reference to the
  // contents.
  std::vector<std::pair<std::string, AnalyticsContents>> events;
  // The callback keeps `this`, so a recorder must stay where it was built. It is declared after
  // `events` and therefore destroyed before it.
  platform::Subscription heard = CustomAnalytics::onCustomEvent.Subscribe(
      [this](std::string_view name, const AnalyticsContents& contents) { events.emplace_back(std::string(name), contents); });
  // Walks back from the newest event, so an earlier one of the same name is passed over. The
  // pointer goes into the vector and holds only until another event is recorded; nullptr means
  // that none was sent.
  const AnalyticsContents* Last(std::string_view name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->first == name) return &it->second;
    return nullptr;
  }
};

// Runs the real game scene without a sound device. The managers and the runtime are held so that
// Launch can tear them down and build them again within one test, while the folder, the clock and
// the analytics recorder stay. That is what makes a second Launch act as a restart over the same
// saved data.
class PopupsTest : public ::testing::Test {
 protected:
  AnalyticsRecorder analytics;
  TempFolder folder;
  ManualClock clock;
  std::optional<LevelManager> levels;
  std::optional<LifesManager> lifes;
  std::optional<MoneyManager> money;
  std::unique_ptr<Runtime> runtime;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    // A fixed screen size and a fixed random seed make layout and ball colours the same on each
    // run.
    platform::Screen::SetSize(540, 960);
    platform::Random::InitState(1);
    platform::SettingsStore::Instance().Open(folder.File("settings.json"));
    platform::EncryptedSettingsStore::Instance().Open(folder.File("secure.json"), folder.File("secure.key"));
    // Marks the first-launch mode screen as already shown, so it does not open over the menu in
    // the other tests. The test that wants it deletes the key again before its Launch.
    platform::EncryptedSettingsStore::Instance().SetInt(FirstLaunchGameModeSelect::SHOWN_KEY, 1);
    LocalizationController::Initialize();
  }
  void TearDown() override {
    // The runtime goes first, while the static state it works with is still in place.
    Close();
    // These flags are static and outlive the fixture; one left true would change how the tests
    // after this one play out.
    AutoPlayer::enabledForRun = false;
    OutOfTimePopUpController::declineWhenUnattended = false;
    GameDataStorageManager::ResetForTests();
  }

  // A start of the game over the same data folder, run until the game scene stands.
  void Launch() {
    // Does nothing on the first call; on a later one it ends the previous run before the static
    // stores are set up again.
    Close();
    platform::SettingsStore::Instance().Open(folder.File("settings.json"));
    LocalizationController::Initialize();
    // A new storage over the same folder: what the last run wrote to disk is kept, what it held
    // only in memory is not.
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path()));
    GameDataStorageManager::Initialize();
    // The managers come after the progress data is initialised and before the runtime, whose scene
    // works with them.
    levels.emplace();
    lifes.emplace(clock);
    money.emplace();
    runtime = std::make_unique<Runtime>(platform::AudioOutput::None);
    // The scene has to be registered before it can be loaded by name.
    GameScene::Register(runtime->engine());
    runtime->engine().LoadScene(GameScene::START_SCENE);
    // The scene counts as standing once its GameManager has set Instance. A failure here leaves
    // Launch only, not the test that called it.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance != nullptr; }, 1));
  }
  // Undoes Launch in reverse, so the scene's objects are gone before the managers they use.
  // Resetting an empty holder is harmless, which lets both Launch and TearDown call this at any
  // point.
  void Close() {
    runtime.reset();
    money.reset();
    lifes.reset();
    levels.reset();
  }

  // `seconds` is a limit and not a fixed wait: the run stops as soon as `done` holds, and false
  // means that the time ran out first.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return ScreenDriver::RunUntil(runtime->engine(), done, seconds);
  }
  void RunSeconds(float seconds) { ScreenDriver::RunSeconds(runtime->engine(), seconds); }
  static bool In(S state) { return GameManager::currGameState() == state; }

  // Looks through the state screens' canvas and the HUD's, by name alone. Where a name repeats,
  // such as the take button in each row of stored lives, search below the right parent with FindIn
  // instead.
  GameObject* Find(std::string_view name) const {
    return ScreenDriver::FindOn(runtime->engine(), {StateScreensSetup::CANVAS_NAME, LevelHudSetup::CANVAS_NAME}, name);
  }
  // False for an object that is hidden, that sits under a hidden parent, or that does not exist at
  // all.
  bool Shown(std::string_view name) const {
    const GameObject* o = Find(name);
    return o && o->activeInHierarchy();
  }
  void PressAt(platform::Vec2 at) { ScreenDriver::PressAt(runtime->engine(), at); }
  static platform::Vec2 CentreOf(const GameObject* o) { return ScreenDriver::CentreOf(o); }
  void Press(std::string_view name) { ScreenDriver::Press(runtime->engine(), Find(name), name); }
  std::string TextOf(std::string_view name) const {
    const GameObject* o = Find(name);
    const auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->text : "<none>";
  }

  // Level `number` of NewOrder in play.
  void Play(int number = 1) {
    // Set before the press, because the play button starts whichever level is current. The menu
    // has to be showing.
    levels->SetCurrentLevel(number);
    Press(StateScreensSetup::PLAY_BUTTON);
    ASSERT_TRUE(RunUntil([] { return In(S::InGame); }, 10));
  }
  // Position of the front ball on the first track; it gets smaller when the chain is pulled back.
  // An empty chain reads as 0.
  static double HeadDistance() {
    const auto& chain = GameManager::Instance->tracks()[0]->ballsDictionaries;
    return chain.empty() ? 0 : chain.front()->position();
  }
  bool OfferOpen() const { return Shown(L::SECOND_CHANCE_PANEL); }
  // Nobody shoots: the chain reaches its head and the offer opens.
  void RunToTheOffer() { ASSERT_TRUE(RunUntil([this] { return OfferOpen(); }, 400)) << "no offer"; }
  // Every ball spawned and removed: the level is won.
  void Win() {
    // The wait gives the level something to remove. Lowering its ball count to the number already
    // spawned then means that no more are due, so clearing the tracks wins it.
    RunSeconds(1);  // some balls on the track first
    GameManager& gm = *GameManager::Instance;
    gm.SetLevelBallsCount(gm.spawnedBalls());
    for (const auto& track : gm.tracks()) {
      // A copy, because the removal takes balls out of the track's own list while it works through
      // the one it is given.
      std::vector<Ball*> all = track->ballsDictionaries;
      gm.RemoveBallsLine(all, RemovalFlags::None);
    }
  }
  // The reference belongs to the current scene. After another Launch the popup is a new object and
  // has to be fetched again.
  CompletePopup& Complete() const {
    return *Find(StateScreensSetup::LEVEL_COMPLETE_PANEL)->GetComponent<CompletePopup>();
  }
  // Counts the stars actually visible in the slots, from 0 to 3, to set against the number that
  // the popup or the score manager reports.
  int SlotStarsShown() const {
    int n = 0;
    for (const char* star : {"Star1", "Star2", "Star3"}) n += Shown(star);
    return n;
  }
};

// [SECTION] The out-of-time offer

TEST_F(PopupsTest, TheSecondChanceIsBoughtRefusedWithoutTheGoldAndThenDeclined) {
  Launch();
  // Enough for one offer but not for two: 250 - 100 leaves 150, and the second offer asks 200.
  money->SetMoneyAmount(250);
  Play();
  RunToTheOffer();
  EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the field stands still under the offer";
  EXPECT_EQ(TextOf("OfferCost"), "100 gold");
  EXPECT_FALSE(Shown(L::NOT_ENOUGH_GOLD));
  // Read while time stands still, so it is exactly where the chain stopped.
  const double atTheHead = HeadDistance();

  Press(L::REWIND_BUTTON);
  EXPECT_FALSE(OfferOpen());
  EXPECT_EQ(money->MoneyAmount(), 150) << "the first offer costs 100";
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);
  EXPECT_TRUE(In(S::InGame));
  EXPECT_FALSE(GameManager::CanLose);
  RunSeconds(1);
  // The chain rolls forward again during that second, so being more than 1 behind its old place
  // takes a real pull back.
  EXPECT_LT(HeadDistance(), atTheHead - 1) << "every chain is pulled back";
  EXPECT_EQ(OutOfTimePopUpController::secondChancesBought(), 1);

  RunToTheOffer();
  EXPECT_EQ(TextOf("OfferCost"), "200 gold") << "the second offer of the level costs 100 more";
  EXPECT_TRUE(Shown(L::NOT_ENOUGH_GOLD)) << "the button says the gold is short";
  Press(L::REWIND_BUTTON);
  EXPECT_TRUE(OfferOpen()) << "refused: the offer stays";
  EXPECT_EQ(money->MoneyAmount(), 150);
  EXPECT_EQ(platform::Time::timeScale(), 0.0f);

  // Giving up only sets CanLose; the level is then lost by the normal run of the field, which is
  // why GameOver is waited for.
  Press(L::GIVE_UP_BUTTON);
  EXPECT_FALSE(OfferOpen());
  EXPECT_TRUE(GameManager::CanLose);
  ASSERT_TRUE(RunUntil([] { return In(S::GameOver); }, 30));
  EXPECT_EQ(lifes->LifesCount(), LifesManager::MAX_LIFES - 1) << "a declined offer loses the level and a life";
  EXPECT_EQ(money->MoneyAmount(), 150);
  // Still 1: neither the refused press nor the decline counts as a purchase.
  EXPECT_EQ(OutOfTimePopUpController::secondChancesBought(), 1);
}

TEST_F(PopupsTest, TheOfferCanBeHiddenToLookAtTheFieldAndItsPriceStartsAgainInTheNextLevel) {
  Launch();
  // Plenty for any offer here, so only the price can change what is shown: 1000 - 100 leaves the
  // 900 checked below.
  money->SetMoneyAmount(1000);
  Play();
  RunToTheOffer();
  Press(L::VIEW_LEVEL_BUTTON);
  EXPECT_FALSE(Shown(L::SECOND_CHANCE_POPUP));
  EXPECT_TRUE(Shown(L::BACK_TO_OFFER_BUTTON));
  EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "looking does not let the field move";
  Press(L::BACK_TO_OFFER_BUTTON);
  EXPECT_TRUE(Shown(L::SECOND_CHANCE_POPUP));
  // A pause closes the offer unanswered; it comes back after the pause at the same price.
  GameManager::SetCurrGameState(GameState::Pause);
  EXPECT_FALSE(OfferOpen());
  EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the pause keeps the field still";
  GameManager::SetCurrGameState(GameState::InGame);
  // The chain still stands at the end, so back in play the offer opens again by itself.
  RunToTheOffer();
  EXPECT_EQ(TextOf("OfferCost"), "100 gold");
  Press(L::REWIND_BUTTON);
  EXPECT_EQ(money->MoneyAmount(), 900);

  // The next level: the price is 100 again.
  GameProgressManager::Instance->LoadCurrentLevel();
  ASSERT_TRUE(RunUntil([] { return In(S::InGame); }, 10));
  // A purchase was made in the level before; had its count carried over, this offer would ask 200.
  RunToTheOffer();
  EXPECT_EQ(TextOf("OfferCost"), "100 gold");
}

TEST_F(PopupsTest, TheBuiltInPlayerBuysTheSecondChanceWithTheGoldAndGivesUpWithout) {
  Launch();
  // Exactly the price of the first offer, so the purchase leaves 0 and the second offer, at 200,
  // cannot be paid.
  money->SetMoneyAmount(100);
  Play();
  RunToTheOffer();
  // Created only once the offer is open. A player present earlier would shoot, and the chain might
  // never reach the end.
  GameObject* bot = GameObject::Create("AutoPlayer", &runtime->engine().ActiveScene());
  bot->AddComponent<AutoPlayer>();
  ASSERT_TRUE(RunUntil([this] { return !OfferOpen(); }, 1));
  EXPECT_EQ(OutOfTimePopUpController::secondChancesBought(), 1);
  EXPECT_EQ(money->MoneyAmount(), 0);
  EXPECT_EQ(money->goldSpent(), 100);
  GameObject::Destroy(bot);
  // Some frames for the destroyed player to go, before the chain rolls to the end a second time.
  RunSeconds(0.1f);

  RunToTheOffer();  // 200 now, and no gold left
  bot = GameObject::Create("AutoPlayer", &runtime->engine().ActiveScene());
  bot->AddComponent<AutoPlayer>();
  ASSERT_TRUE(RunUntil([this] { return !OfferOpen(); }, 1));
  EXPECT_TRUE(GameManager::CanLose) << "it gives up";
  EXPECT_EQ(OutOfTimePopUpController::secondChancesBought(), 1);
}

TEST_F(PopupsTest, AnUnattendedRunDeclinesTheOfferSoItsLevelEnds) {
  // Set before the launch so that it holds for the whole run; TearDown clears it.
  OutOfTimePopUpController::declineWhenUnattended = true;
  Launch();
  money->SetMoneyAmount(1000);
  Play();
  // Nothing in the test answers the offer, so reaching GameOver means that the run declined it by
  // itself. The limit is the one RunToTheOffer uses.
  ASSERT_TRUE(RunUntil([] { return In(S::GameOver); }, 400));
  EXPECT_EQ(money->MoneyAmount(), 1000) << "nobody bought anything";
  // Tells a decline apart from a level that was lost without an offer being made.
  EXPECT_EQ(OutOfTimePopUpController::secondChancesDeclined(), 1);
}

// [SECTION] The level-complete popup

TEST_F(PopupsTest, TheCompletePopupCountsUpThenFliesItsStarsAndShowsItsButtons) {
  Launch();
  Play();
  ScoreManager::Instance->SetLevelScores(1);  // every removal adds to it
  Win();
  ASSERT_TRUE(RunUntil([] { return In(S::LevelComplete); }, 20));
  CompletePopup& popup = Complete();
  // Read after the win, when the removals have added their points; the count has to end at this
  // number.
  const int score = ScoreManager::Instance->levelScores();
  ASSERT_GT(score, 0);
  EXPECT_FALSE(Shown(L::COMPLETE_CONTENT)) << "a short wait first";
  ASSERT_TRUE(RunUntil([&] { return popup.started(); }, 2.5f));
  RunSeconds(0.5f);
  EXPECT_FALSE(popup.buttonsShown()) << "still counting";
  ASSERT_TRUE(RunUntil([&] { return popup.buttonsShown(); }, 4));
  // Lets the buttons settle, so that the scale of 1 expected below has been reached.
  RunSeconds(0.3f);
  // The grouped digits are written into this buffer, so it has to live until the std::string has
  // been made from them.
  char digits[16];
  EXPECT_EQ(TextOf("ScoreNumber"), std::string(GroupedNumber(score, digits)));
  EXPECT_EQ(popup.currScores(), score);
  EXPECT_EQ(SlotStarsShown(), ScoreManager::Instance->GetStarsCountFromTotalBalls());
  EXPECT_FALSE(Shown(L::COMPLETE_SKIP));
  EXPECT_EQ(Find(StateScreensSetup::NEXT_LEVEL_BUTTON)->transform()->localScale().x, 1.0f);
  const auto* report = analytics.Last("level_complete");
  ASSERT_TRUE(report) << "sent as the count starts";
  // The entries are checked by position, so a field added to the report or moved within it has to
  // be followed here.
  ASSERT_EQ(report->size(), 7u);
  EXPECT_EQ((*report)[0], (std::pair<std::string, std::string>{"level", "1"})) << "the level won, not the next one";
  EXPECT_EQ((*report)[1], (std::pair<std::string, std::string>{"score", std::to_string(score)}));
}

TEST_F(PopupsTest, BubblesStillToBePaidHoldTheCompletePopupBackLonger) {
  Launch();
  Play();
  // A bonus still unused when the level is won; paying for it is what lengthens the wait.
  BonusesManager::AddItemToLevelInventory(BonusType::TimePause, 1);  // its bubble pays at the win
  Win();
  ASSERT_TRUE(RunUntil([] { return In(S::LevelComplete); }, 20));
  CompletePopup& popup = Complete();
  // Half a second past the ordinary delay, where a win without bonuses would already have started
  // its count.
  RunSeconds(CompletePopup::START_DELAY + 0.5f);
  EXPECT_FALSE(popup.started()) << "the bubbles are paid first";
  // START_DELAY + 0.5 seconds have gone by, so this limit ends 0.5 seconds after the longer delay.
  EXPECT_TRUE(RunUntil([&] { return popup.started(); }, CompletePopup::START_DELAY_FOR_BONUSES - CompletePopup::START_DELAY));
}

// A skip from level 4 on, and a lost focus on any level, finish the wait, the count, the star
// flights and the buttons at once; the stars earned are in their slots and booked.
TEST_F(PopupsTest, TheCompletePopupFinishesAtOnceOnASkipAndOnALostFocus) {
  // One way of ending the popup early: the level it happens on, the moment, and whether it should
  // work.
  struct Case {
    const char* name;
    int level;
    bool skip;           // else the app loses its focus
    float after;         // seconds into LevelComplete
    bool finishesAtOnce;
  };
  // 0.5 seconds falls in the wait before the count and 2.6 in the count itself, which the test
  // above expects to start within 2.5 seconds.
  const Case cases[] = {
      {"a skip on level 5 while it waits", 5, true, 0.5f, true},
      {"a skip on level 5 while it counts", 5, true, 2.6f, true},
      {"a skip on level 2 does nothing", 2, true, 0.5f, false},
      {"a lost focus on level 2 while it waits", 2, false, 0.5f, true},
      {"a lost focus on level 5 while it counts", 5, false, 2.6f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run for each case, because a popup that has finished cannot show the next case
    // anything.
    Launch();
    Play(c.level);
    ScoreManager::Instance->SetLevelScores(400000);  // three stars on any level
    Win();
    ASSERT_TRUE(RunUntil([] { return In(S::LevelComplete); }, 20));
    RunSeconds(c.after);
    CompletePopup& popup = Complete();
    if (c.skip) {
      SkipProvider::CallSkip();
    } else {
      // Focus comes back straight away, so what the loss finished has to stay finished after the
      // return.
      runtime->engine().ApplicationFocus(false);
      runtime->engine().ApplicationFocus(true);
    }
    // No frame is run between the trigger and these checks, so "at once" means within the call
    // itself.
    EXPECT_EQ(popup.buttonsShown(), c.finishesAtOnce);
    if (!c.finishesAtOnce) continue;
    EXPECT_EQ(popup.currStars(), 3);
    EXPECT_EQ(SlotStarsShown(), 3);
    // A star still drawn in flight would show next to the one already in its slot.
    EXPECT_FALSE(Shown("FlyingStar3"));
    char digits[16];
    EXPECT_EQ(TextOf("ScoreNumber"), std::string(GroupedNumber(ScoreManager::Instance->levelScores(), digits)))
        << "the whole score, in one step";
    // The win's own points lie on top of the 400000 set above, so the total shown is the final
    // one.
    EXPECT_GT(ScoreManager::Instance->levelScores(), 400000);
    EXPECT_EQ(Find(StateScreensSetup::NEXT_LEVEL_BUTTON)->transform()->localScale().x, 1.0f);
    ASSERT_TRUE(StarChestController::Instance);
    // Stars waiting to fly and stars in the air are added up, so neither kind may be left over.
    EXPECT_EQ(StarChestController::Instance->pendingStars() + StarChestController::Instance->starsInFlight(), 0)
        << "the stars are booked";
    // The saved progress and the chest's displayed number have to agree, or a restart would show
    // another count.
    EXPECT_EQ(GameDataStorageManager::LoadedGameProgressData.chestStarsCount, StarChestController::Instance->lastValue());
  }
}

// [SECTION] The in-level shop

TEST_F(PopupsTest, AShopPackIsBoughtForGoldOrRefusedWithoutIt) {
  Launch();
  // Pays for one pack at 150 and leaves 150; the gold is later set to 100, which is 50 short.
  money->SetMoneyAmount(300);
  Play();
  // The stock is compared with this reading, so the test does not depend on what a new player
  // starts with.
  const int before = BonusesManager::permanentInventory().Get(BonusType::Rewind);
  GameObject* rewind = Find("Bonus_Rewind");
  ASSERT_TRUE(rewind);
  // Searched below the Rewind button, since a search of the whole canvas by this name could find
  // another bonus's plus.
  GameObject* plus = FindIn(rewind->transform(), BuyBonusPopupSetup::PLUS_BUTTON);
  PressAt(CentreOf(plus));
  ASSERT_TRUE(Shown(BuyBonusPopupSetup::POPUP));
  EXPECT_EQ(platform::Time::timeScale(), 0.0f);
  EXPECT_EQ(TextOf("ShopCost"), "150");
  EXPECT_EQ(TextOf("ShopCount"), "x3");
  EXPECT_FALSE(Shown(BuyBonusPopupSetup::NOT_ENOUGH_GOLD));
  Press(BuyBonusPopupSetup::BUY_BUTTON);
  EXPECT_FALSE(Shown(BuyBonusPopupSetup::POPUP));
  EXPECT_EQ(money->MoneyAmount(), 150);
  EXPECT_EQ(BonusesManager::permanentInventory().Get(BonusType::Rewind), before + 3);
  // Opening the shop stopped time, and both ways out, buying here and closing below, have to start
  // it again.
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);

  money->SetMoneyAmount(100);
  PressAt(CentreOf(plus));
  EXPECT_TRUE(Shown(BuyBonusPopupSetup::NOT_ENOUGH_GOLD));
  Press(BuyBonusPopupSetup::BUY_BUTTON);
  EXPECT_TRUE(Shown(BuyBonusPopupSetup::POPUP)) << "refused: it stays";
  EXPECT_EQ(money->MoneyAmount(), 100);
  EXPECT_EQ(BonusesManager::permanentInventory().Get(BonusType::Rewind), before + 3);
  Press(BuyBonusPopupSetup::CLOSE_BUTTON);
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

// [SECTION] Counters

TEST_F(PopupsTest, TheGoldCounterTakesSeveralGainsAtOnceAndEndsAtTheGold) {
  Launch();
  RunSeconds(0.2f);
  auto* counter = Find(LivesScreensSetup::GOLD_COUNTER)->GetComponent<MoneyUiHolder>();
  money->AddMoney(1000);
  RunSeconds(0.1f);
  // Shows that the coins have taken off; without it the lower number below could just mean that
  // nothing had started.
  EXPECT_GT(counter->iconsInFlight(), 0);
  EXPECT_LT(counter->lastValue(), 1000) << "the number climbs as the coins land";
  // The gains overlap on purpose: the counter has to add each one to what is still under way and
  // not restart from it.
  money->AddMoney(125);  // while the first coins are still in the air
  RunSeconds(0.05f);
  money->AddMoney(30);
  // Both counts are needed, since no coin may be in the air while some still wait to take off.
  ASSERT_TRUE(RunUntil([&] { return counter->iconsInFlight() == 0 && counter->pendingToFly() == 0; }, 5));
  // What the division of the last gain left over comes with the next forced end.
  GameManager::SetCurrGameState(GameState::Loading);
  GameManager::SetCurrGameState(GameState::Menu);
  // 1000 + 125 + 30. Going to Loading and back to Menu forces the counter to the real amount.
  EXPECT_EQ(counter->lastValue(), 1155);
  EXPECT_EQ(TextOf(LivesScreensSetup::GOLD_COUNTER), "1155");

  // 300 less than before; a drop sends no coins, so no frame has to run before the check.
  money->SetMoneyAmount(855);  // spent: at once
  EXPECT_EQ(counter->lastValue(), 855);
}

TEST_F(PopupsTest, GoldIconsFollowTheGain) {
  struct Case {
    // `shownAfterLanding` is the number once the coins are down, which falls short of the gain
    // when it does not divide evenly by the icons.
    int gain, icons, shownAfterLanding;
  };
  // Each icon carries the gain divided by the icons, rounded down: 125 over 2 gives 62 each, so
  // 124 is shown and 1 is left over. 1000 over 20 and 5000 over 50 come out even.
  for (const Case c : {Case{1000, 20, 1000}, Case{125, 2, 124}, Case{30, 1, 30}, Case{5000, 50, 5000}}) {
    SCOPED_TRACE(c.gain);
    Launch();
    money->SetMoneyAmount(0);
    RunSeconds(0.2f);
    auto* counter = Find(LivesScreensSetup::GOLD_COUNTER)->GetComponent<MoneyUiHolder>();
    money->AddMoney(c.gain);
    // The number sent is part of the condition because right after the gain no coin has left yet,
    // and "none in flight" alone would end the wait too early.
    ASSERT_TRUE(RunUntil([&] { return counter->iconsSent() == c.icons && counter->iconsInFlight() == 0; }, 5));
    RunSeconds(0.1f);
    EXPECT_EQ(counter->iconsSent(), c.icons);
    EXPECT_EQ(counter->lastValue(), c.shownAfterLanding) << "a remainder waits for the next forced end";
    GameManager::SetCurrGameState(GameState::Loading);
    // The state change brings in the remainder, so 124 becomes 125.
    EXPECT_EQ(counter->lastValue(), c.gain);
  }
}

// [SECTION] Stored lives

TEST_F(PopupsTest, AStoredLifeIsTakenOnlyBelowFiveLives) {
  Launch();
  // Two sources with 2 and 1 lives: they add up to 3 on the counter, but each source gets its own
  // row.
  LifesScreenController::StoreLives(2, "star_chest");
  LifesScreenController::StoreLives(1, "quorb_chest");
  EXPECT_EQ(LifesScreenController::StoredLivesCount(), 3);
  EXPECT_EQ(TextOf(LivesScreensSetup::STORED_LIVES_COUNTER), "3");
  Press(LivesScreensSetup::STORED_LIVES_BUTTON);
  ASSERT_TRUE(Shown(LivesScreensSetup::STORED_LIVES_SCREEN));
  std::vector<LifesScreenItem*> rows;
  Find(LivesScreensSetup::STORED_LIVES_ROWS)->GetComponentsInChildren(rows);
  ASSERT_EQ(rows.size(), 2u) << "a row per source";
  // Picks the row by its source, so the test does not rely on the order of the rows.
  LifesScreenItem* quorb = rows[0]->Source == "quorb_chest" ? rows[0] : rows[1];
  EXPECT_EQ(quorb->currCount, 1);
  EXPECT_EQ(quorb->sourceText->text, "From: Quorb chest");

  // At 5 lives the take is refused: the row keeps its count and the lives-full line shows.
  ASSERT_EQ(lifes->LifesCount(), 5);
  // Each row has a button of this name, so it is looked up inside the row.
  PressAt(CentreOf(FindIn(quorb->transform(), LivesScreensSetup::TAKE_BUTTON)));
  EXPECT_EQ(quorb->currCount, 1);
  EXPECT_EQ(LifesScreenController::StoredLivesCount(), 3);
  EXPECT_EQ(TextOf("LivesFullText"), "Your lives are full!");

  // Two below the full 5, so the same press that was just refused now has room.
  lifes->SetLifesCount(3);
  PressAt(CentreOf(FindIn(quorb->transform(), LivesScreensSetup::TAKE_BUTTON)));
  EXPECT_EQ(lifes->LifesCount(), 4);
  EXPECT_EQ(LifesScreenController::StoredLivesCount(), 2);
  // The emptied row is removed during these frames, so `quorb` must not be used after this.
  RunSeconds(0.1f);
  // Drops the old pointers, one of which belongs to the row that is gone.
  rows.clear();
  Find(LivesScreensSetup::STORED_LIVES_ROWS)->GetComponentsInChildren(rows);
  EXPECT_EQ(rows.size(), 1u) << "the row of its last life goes";
  // Reads the file itself and not the data in memory, so it passes only if taking the life also
  // saved it.
  const std::optional<GameProgressData> saved =
      NrbfReader::Read(ReadFile(folder.File(FileStorage::FILE_NAME)), nullptr);
  ASSERT_TRUE(saved && saved->lifes);
  // One entry for each stored life: 3 less the one taken.
  EXPECT_EQ(saved->lifes->size(), 2u) << "saved at once";
  EXPECT_EQ(saved->lifesCount, 4);
}

TEST_F(PopupsTest, TheRefillFillsTheLivesForGoldAndTheTimerShowsTheWait) {
  Launch();
  lifes->SetLifesCount(2);
  money->SetMoneyAmount(150);
  RunSeconds(0.1f);
  // The clock moves only when the test moves it, so the whole wait for the next life is still
  // ahead.
  EXPECT_EQ(TextOf(LivesScreensSetup::LIVES_TIMER), "30:00");
  Press(LivesScreensSetup::MORE_LIVES_BUTTON);
  ASSERT_TRUE(Shown(StateScreensSetup::OUT_OF_LIFES_PANEL));
  EXPECT_EQ(TextOf("MoreLivesTitle"), "Get more lives");
  Press(LivesScreensSetup::REFILL_BUTTON);
  EXPECT_EQ(lifes->LifesCount(), 5);
  // The refill costs 100 however many lives are missing; here it adds 3.
  EXPECT_EQ(money->MoneyAmount(), 50);
  EXPECT_FALSE(Shown(StateScreensSetup::OUT_OF_LIFES_PANEL));
  RunSeconds(0.1f);
  EXPECT_EQ(TextOf(LivesScreensSetup::LIVES_TIMER), "Full");

  lifes->AddInfinityLifesForMinutes(105);
  // Turning the clock back lengthens what is left: 105 minutes plus 10 seconds is 1:45:10, which
  // fills the hours, minutes and seconds.
  clock.Advance(platform::TimeSpan::FromSeconds(-10));  // 1 h 45 min 10 s left
  RunSeconds(0.1f);
  EXPECT_EQ(TextOf(LivesScreensSetup::LIVES_TIMER), "01:45:10");
  EXPECT_TRUE(Shown("Unlimited"));
  EXPECT_FALSE(Shown(LivesScreensSetup::LIVES_COUNTER));
}

// [SECTION] Game modes and settings

TEST_F(PopupsTest, TheModeScreenOpensByItselfOnceForANewPlayer) {
  // Undoes the mark from SetUp, and has to come before the launch, when the scene decides whether
  // to open the screen.
  platform::EncryptedSettingsStore::Instance().DeleteKey(FirstLaunchGameModeSelect::SHOWN_KEY);
  Launch();
  RunSeconds(0.1f);
  ASSERT_TRUE(Shown(GameModeScreenSetup::SCREEN)) << "two free switches recorded: the first choice";
  EXPECT_EQ(TextOf(GameModeScreenSetup::FREE_SWITCHES), "Free mode switches x 2");
  Press(GameModeScreenSetup::CLASSIC_TOGGLE);
  Press(GameModeScreenSetup::CONFIRM_BUTTON);
  EXPECT_EQ(levels->currentGameMode(), GameMode::Classic);
  EXPECT_EQ(levels->freeGameModeSwitch, 2) << "a switch costs nothing";
  // Empty when no level is in play; otherwise its first part is the mode.
  const auto level = PlayFieldSetup::LevelInPlay();
  ASSERT_TRUE(level) << "on level 1 the choice starts the level";
  EXPECT_EQ(level->first, GameMode::Classic);

  // SetUp does not run again, so the mark that keeps the screen shut now was written by the game
  // itself.
  Launch();
  RunSeconds(0.1f);
  EXPECT_FALSE(Shown(GameModeScreenSetup::SCREEN)) << "only once";
}

TEST_F(PopupsTest, AModeSwitchWithAndWithoutFreeSwitches) {
  // One pass with free switches and one without. The switch has to go through in both, and neither
  // the count nor the gold may change.
  for (const int free : {2, 0}) {
    SCOPED_TRACE(free);
    Launch();
    GameDataStorageManager::LoadedGameProgressData.freeGameModeSwitch = free;
    // The progress was loaded before this change, so the saved value and the manager's live one
    // are both set, to keep them equal.
    levels->freeGameModeSwitch = free;
    // Gives Classic a level other than 1 before going back to NewOrder, because confirming on
    // level 1 would start the level, as the test above shows.
    levels->SetCurrentLevel(7, GameMode::Classic);
    levels->SetCurrentGameMode(GameMode::NewOrder);
    money->SetMoneyAmount(500);
    Press(StateScreensSetup::MODE_BUTTON);
    ASSERT_TRUE(Shown(GameModeScreenSetup::SCREEN));
    EXPECT_EQ(TextOf(GameModeScreenSetup::FREE_SWITCHES), free > 0 ? "Free mode switches x 2" : "");
    // A choice not confirmed is forgotten when the screen opens again.
    Press(GameModeScreenSetup::CLASSIC_TOGGLE);
    Press(GameModeScreenSetup::BACK_BUTTON);
    EXPECT_EQ(levels->currentGameMode(), GameMode::NewOrder);
    Press(StateScreensSetup::MODE_BUTTON);
    // The toggles are set from the mode in force each time the screen opens, so the unconfirmed
    // choice of Classic has left no trace.
    EXPECT_TRUE(Find(GameModeScreenSetup::NEW_ORDER_TOGGLE)->GetComponent<platform::Toggle>()->isOn());
    Press(GameModeScreenSetup::CLASSIC_TOGGLE);
    Press(GameModeScreenSetup::CONFIRM_BUTTON);
    EXPECT_EQ(levels->currentGameMode(), GameMode::Classic);
    EXPECT_FALSE(Shown(GameModeScreenSetup::SCREEN));
    EXPECT_FALSE(PlayFieldSetup::LevelInPlay()) << "on level 7 it only closes";
    EXPECT_EQ(levels->freeGameModeSwitch, free);
    EXPECT_EQ(money->MoneyAmount(), 500);
    ASSERT_TRUE(analytics.Last("switch_game_mode"));
    // The recorder keeps its events across launches, so on the second pass this looks at the
    // newest one.
    EXPECT_EQ(*analytics.Last("switch_game_mode"),
              (AnalyticsContents{{"Switch_game_mode:Classic", "1"}}));
    EXPECT_TRUE(Shown("ModeLine_Classic")) << "the menu is styled by the mode";
    EXPECT_FALSE(Shown("ModeLine_NewOrder"));
  }
}

TEST_F(PopupsTest, SettingsAreAppliedAtOnceAndOutliveARestart) {
  Launch();
  int announced = 0;
  bool last = false;
  // The event is static and this subscription outlives the relaunch, so `announced` counts over
  // both runs.
  platform::Subscription s = ColorBlindSymbols::Changed.Subscribe([&](bool on) {
    ++announced;
    last = on;
  });
  Press(StateScreensSetup::SETTINGS_BUTTON);
  ASSERT_TRUE(Shown(StateScreensSetup::SETTINGS_PANEL));
  const char* toggles[] = {SettingsPanelSetup::SOUND_TOGGLE, SettingsPanelSetup::MUSIC_TOGGLE,
                           SettingsPanelSetup::FPS_CAP_TOGGLE, SettingsPanelSetup::COLOR_BLIND_TOGGLE};
  // Looks the toggle up on each call, because the relaunch replaces the objects of the first run.
  auto isOn = [this](const char* toggle) { return Find(toggle)->GetComponent<platform::Toggle>()->isOn(); };
  // Sound and music play and the battery saver is on (the start-up's default) until changed.
  const bool before[] = {true, true, true, false};
  // The order of `toggles` and `before` has to match. Each toggle is pressed once, so each ends up
  // the opposite of how it began.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(isOn(toggles[i]), before[i]) << toggles[i];
    Press(toggles[i]);
  }
  Press(SettingsPanelSetup::LANGUAGE_NEXT);
  // Remembers whichever language comes next, so the test does not depend on the order of the list.
  const std::string language = TextOf(SettingsPanelSetup::LANGUAGE_NAME);
  EXPECT_NE(language, "English");
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(last);
  EXPECT_TRUE(ColorBlindSymbols::Enabled());
  // The third press turned the battery saver off, which lifts the frame rate to its full value
  // without a restart.
  EXPECT_EQ(platform::Time::targetFrameRate(), Bootstrap::FULL_FRAME_RATE) << "applied at once";

  Launch();
  // The default passed is 0, so a 1 can only come from the stored setting.
  EXPECT_EQ(platform::SettingsStore::Instance().GetInt(ColorBlindSymbols::KEY, 0), 1);
  EXPECT_TRUE(ColorBlindSymbols::Enabled());
  EXPECT_EQ(platform::Time::targetFrameRate(), Bootstrap::FULL_FRAME_RATE);
  Press(StateScreensSetup::SETTINGS_BUTTON);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(isOn(toggles[i]), !before[i]) << toggles[i] << " as it was left";
  EXPECT_EQ(TextOf(SettingsPanelSetup::LANGUAGE_NAME), language);
  Press(SettingsPanelSetup::COLOR_BLIND_TOGGLE);
  EXPECT_FALSE(ColorBlindSymbols::Enabled());
  // 1 from the first run and 1 from this press: the restart restored the setting without
  // announcing a change.
  EXPECT_EQ(announced, 2);
  EXPECT_FALSE(last);
}

}  // namespace
}  // namespace quorb::testing
