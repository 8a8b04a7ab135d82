// The home screen's reward chests in the whole game, pressed through the UI's pointer path: what
// the cards say at the edges of their counts, the opening with its three rewards, the skip, the
// claim, and the rewards already in the player's gold, bonuses, stored lives and save however the
// opening ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScene.h"
#include "app/Runtime.h"
#include "bonuses/BonusesManager.h"
#include "core/GameManager.h"
#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/events/Port.h"
#include "platform/random/Random.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "progress/EconomyTestSupport.h"
#include "progress/GameDataStorageManager.h"
#include "progress/LevelManager.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"
#include "progress/PermanentInventorySave.h"
#include "rewards/ChestController.h"
#include "ui/FirstLaunchGameModeSelect.h"
#include "rewards/StarChestController.h"
#include "ui/ChestOpeningView.h"
#include "ui/HomeChestsSetup.h"
#include "ui/StarChestView.h"
#include "ui/StateScreensSetup.h"
#include "support/ScreenDriver.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using H = HomeChestsSetup;

GameObject* FindIn(platform::Transform* under, std::string_view name) { return ScreenDriver::FindIn(under, name); }

// What Launch puts into the save; fields left out keep the values here. Tests fill it with
// designated initialisers, which have to name the fields in the order they are declared.
struct Saved {
  int stars = 0;
  int newOrderLevel = 1;
  int classicLevel = 1;
  int gold = 0;
};

// Starts the game as often as a test needs over one save folder. Launch writes a save and starts
// over it, Relaunch starts over whatever is there, and Close stops the game without touching the
// file.
class HomeChestsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = ScreenDriver::kFrame;

  // Lives as long as the test, across all its launches. It is what carries progress from one run
  // of the game to the next.
  TempFolder folder;
  // Given to the lives manager in place of real time. No test here moves it, so no life comes back
  // through waiting.
  ManualClock clock;
  // The managers are optionals, so that each launch can destroy them and build new ones that hold
  // nothing from the run before.
  std::optional<LevelManager> levels;
  std::optional<LifesManager> lifes;
  std::optional<MoneyManager> money;
  std::optional<GameStatisticsManager> statistics;
  std::optional<PermanentInventorySave> bonusStock;
  platform::Port<SavedBonusStock>::Registration bonusStockAnswer;
  std::unique_ptr<Runtime> runtime;

  // Prepares what is shared by all launches of a test. No game is running after this; each test
  // starts its own with Launch.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    platform::Screen::SetSize(540, 960);
    platform::SettingsStore::Instance().Open(folder.File("settings.json"));
    platform::EncryptedSettingsStore::Instance().Open(folder.File("secure.json"), folder.File("secure.key"));
    // A new player's first choice of mode would lie over the home screen.
    platform::EncryptedSettingsStore::Instance().SetInt(FirstLaunchGameModeSelect::SHOWN_KEY, 1);
    LocalizationController::Initialize();
  }
  void TearDown() override {
    Close();
    GameDataStorageManager::ResetForTests();
  }

  // The game started over this saved progress, standing in the menu.
  void Launch(Saved saved) {
    Close();
    Write(saved);
    Relaunch();
  }
  // The game started again over the save as the last run left it.
  void Relaunch() {
    Close();
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path()));
    GameDataStorageManager::Initialize();
    levels.emplace();
    lifes.emplace(clock);
    money.emplace();
    statistics.emplace();
    bonusStockAnswer.Begin(bonusStock.emplace());
    runtime = std::make_unique<Runtime>(platform::AudioOutput::None);
    GameScene::Register(runtime->engine(), {});
    runtime->engine().LoadScene(GameScene::START_SCENE);
    // Up to 60 frames, one second of game time, for the scene to come up. The loop ends early once
    // the game manager is there.
    for (int i = 0; i < 60 && !GameManager::Instance; ++i) runtime->engine().Frame(kFrame);
    ASSERT_NE(GameManager::Instance, nullptr) << "the game scene is built";
    RunSeconds(0.1f);
  }
  // Starts from a stored sample save and changes just the fields a test cares about, so the rest
  // is what a real file would hold. The version is set to the running one, so the save counts as
  // this game's own.
  void Write(Saved s) const {
    GameProgressData d = *NrbfReader::Read(ReadFile(FixturePath("fresh.quorb")));
    d.appVersion = platform::AppInfo::Version();
    d.chestStarsCount = s.stars;
    d.lastPlayedLevelNewOrder = s.newOrderLevel;
    d.lastPlayedLevelClassic = s.classicLevel;
    d.goldAmount = s.gold;
    WriteFile(folder.File(FileStorage::FILE_NAME), NrbfWriter::Write(d));
  }
  // Takes things down in the reverse order of Relaunch. The runtime goes first because its objects
  // may still use the managers, and the port's answer ends before the stock it refers to is
  // destroyed.
  void Close() {
    runtime.reset();
    bonusStockAnswer.End();
    bonusStock.reset();
    statistics.reset();
    money.reset();
    lifes.reset();
    levels.reset();
  }
  void RunSeconds(float seconds) { ScreenDriver::RunSeconds(runtime->engine(), seconds); }

  GameObject* Find(std::string_view name) const {
    GameObject* canvas = runtime->engine().ActiveScene().Find(StateScreensSetup::CANVAS_NAME);
    return canvas ? FindIn(canvas->transform(), name) : nullptr;
  }
  // Asks whether the widget is visible with all its parents. One that does not exist counts as not
  // shown.
  bool Shown(std::string_view name) const {
    const GameObject* o = Find(name);
    return o && o->activeInHierarchy();
  }
  // Searches inside one parent, which is needed where both chest cards have a child of the same
  // name, such as "OpenTitle".
  GameObject* Under(std::string_view parent, std::string_view name) const {
    GameObject* p = Find(parent);
    return p ? FindIn(p->transform(), name) : nullptr;
  }
  std::string TextOf(std::string_view parent, std::string_view name) const {
    GameObject* o = Under(parent, name);
    const auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  bool Usable(std::string_view card) const {
    const GameObject* o = Find(card);
    return o && o->GetComponent<platform::Button>()->interactable();
  }
  bool OpenTitleShown(std::string_view card) const {
    const GameObject* o = Under(card, "OpenTitle");
    return o && o->activeInHierarchy();
  }
  // A finger put down on the middle of the named widget and lifted, as a person presses it.
  void Press(std::string_view name) { ScreenDriver::Press(runtime->engine(), Find(name), name); }
  // Reads the save file itself, not the game's memory, so it shows what would survive a quit. A
  // file that cannot be read fails the test and gives blank progress, so the checks after it can
  // still run.
  GameProgressData OnDisk() const {
    std::string error;
    const auto d = NrbfReader::Read(ReadFile(folder.File(FileStorage::FILE_NAME)), &error);
    EXPECT_TRUE(d) << error;
    return d.value_or(GameProgressData{});
  }
  static int Bonuses(const BonusMap<int>& stock) {
    int n = 0;
    for (const auto& [type, count] : stock) n += count;
    return n;
  }
  // The same sum for the stock as the save holds it, where the map may be absent. That counts as
  // no bonuses.
  static int Bonuses(const std::optional<std::map<BonusType, std::int32_t>>& stock) {
    int n = 0;
    if (stock)
      for (const auto& [type, count] : *stock) n += count;
    return n;
  }
  // Static, so it goes through the engine's current instance and not through the fixture's
  // runtime. A chest screen has to exist in the running scene.
  static ChestOpeningView& Opening() {
    GameObject* canvas = platform::Engine::Current()->ActiveScene().Find(StateScreensSetup::CANVAS_NAME);
    return *canvas->GetComponentInChildren<ChestOpeningView>(true);
  }
};

TEST_F(HomeChestsTest, TheStarChestShowsItsCountAndOpensFromTwenty) {
  struct Case {
    int saved;
    const char* counter;
    bool full;
  };
  // One star short, exactly full and well over. With 45 saved, the counter still stops at "20 /
  // 20".
  for (const Case& c : {Case{19, "19 / 20", false}, Case{20, "20 / 20", true}, Case{45, "20 / 20", true}}) {
    SCOPED_TRACE(std::to_string(c.saved) + " stars saved");
    Launch({.stars = c.saved});
    ASSERT_TRUE(Shown(H::STAR_CHEST_BUTTON));
    EXPECT_EQ(TextOf(H::STAR_CHEST_BUTTON, H::STAR_COUNTER), c.counter);
    EXPECT_EQ(Shown(H::STAR_COUNTER), !c.full) << "the counter gives way to the Open title";
    EXPECT_EQ(OpenTitleShown(H::STAR_CHEST_BUTTON), c.full);
    EXPECT_EQ(Usable(H::STAR_CHEST_BUTTON), c.full);
    const int gold = money->MoneyAmount();
    // Pressed in all three cases. At 19 stars the press must change nothing: no chest screen and
    // no gold.
    Press(H::STAR_CHEST_BUTTON);
    EXPECT_EQ(Shown(H::CHEST_SCREEN), c.full);
    EXPECT_EQ(money->MoneyAmount() > gold, c.full);
    if (!c.full) continue;
    // Also true for the 45 saved stars: the 25 above the price are not carried over to the next
    // chest.
    EXPECT_EQ(StarChestController::Instance->lastValue(), 0) << "the chest starts again";
    EXPECT_EQ(OnDisk().chestStarsCount, 0);
    EXPECT_FALSE(Shown(StateScreensSetup::MAIN_MENU)) << "the home screen gives way to the opening";
  }
}

TEST_F(HomeChestsTest, TheLevelChestOpensAtTheTenthLevelOfEitherMode) {
  struct Case {
    int newOrder, classic;
    bool open;
  };
  // Just below, at and just above the mark for one mode, then the same around 10 for the other.
  // Either mode is enough alone, as in 3 and 11.
  const Case cases[] = {{9, 1, false}, {10, 1, true}, {11, 1, true}, {1, 9, false}, {1, 10, true}, {3, 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("NewOrder " + std::to_string(c.newOrder) + ", Classic " + std::to_string(c.classic));
    Launch({.newOrderLevel = c.newOrder, .classicLevel = c.classic});
    EXPECT_EQ(Shown(H::REACH_LEVEL_TEXT), !c.open);
    if (!c.open) {
      EXPECT_EQ(TextOf(H::LEVEL_CHEST_BUTTON, H::REACH_LEVEL_TEXT), "Reach level 10 to open");
    }
    EXPECT_EQ(OpenTitleShown(H::LEVEL_CHEST_BUTTON), c.open);
    EXPECT_EQ(Usable(H::LEVEL_CHEST_BUTTON), c.open);
    const int gold = money->MoneyAmount();
    Press(H::LEVEL_CHEST_BUTTON);
    EXPECT_EQ(Shown(H::CHEST_SCREEN), c.open);
    EXPECT_EQ(money->MoneyAmount() > gold, c.open);
    if (!c.open) continue;
    // The mark moves on from 10 to 20, also when the chest is opened at level 11, so it goes up in
    // tens and does not count from the level reached.
    EXPECT_EQ(OnDisk().nextLevelChestOpenValue, 20);
    // Skips through the view directly to get to the claim button; the press on the screen itself
    // is tested further down.
    Opening().OnSkip();
    Press(H::CLAIM_BUTTON);
    ASSERT_TRUE(Shown(StateScreensSetup::MAIN_MENU));
    EXPECT_EQ(TextOf(H::LEVEL_CHEST_BUTTON, H::REACH_LEVEL_TEXT), "Reach level 20 to open");
    EXPECT_TRUE(Shown(H::REACH_LEVEL_TEXT)) << "locked again until level 20";
    EXPECT_FALSE(Usable(H::LEVEL_CHEST_BUTTON));
  }
}

// The three rewards come out one after another and land in their slots; the claim button comes
// last, and brings the home screen back.
TEST_F(HomeChestsTest, TheOpeningShowsTheThreeRewardsOneAfterAnother) {
  Launch({.stars = 20});
  // Seeded after the launch, so random draws made while starting do not shift the ones made for
  // the chest when the card is pressed.
  platform::Random::InitState(5);
  Press(H::STAR_CHEST_BUTTON);
  // Copied as soon as the chest is opened, as the rewards are settled by then and the animation
  // just shows them. The items are compared with this list at the end.
  const std::vector<Reward> rewards = ChestController::Instance->rewards();
  ASSERT_EQ(rewards.size(), 3u);
  auto out = [this](int i) { return Shown(std::string(H::REWARD_ITEM) + std::to_string(i)); };
  EXPECT_FALSE(out(0)) << "the chest waits and squashes first";
  EXPECT_FALSE(Shown(H::CLAIM_BUTTON));
  // Past the first wait and squash with 0.1 s to spare: the first reward is out and the second is
  // not.
  RunSeconds(ChestOpeningView::DURATION1 + ChestOpeningView::DURATION2 + 0.1f);
  EXPECT_TRUE(out(0));
  EXPECT_FALSE(out(1));
  RunSeconds(ChestOpeningView::DURATION1 + ChestOpeningView::DURATION3);
  EXPECT_TRUE(out(1));
  EXPECT_FALSE(out(2));
  EXPECT_FALSE(Shown(H::CLAIM_BUTTON));
  // A whole opening's length on top of the time already gone, so the animation is over wherever it
  // stood.
  RunSeconds(ChestOpeningView::TOTAL);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("reward " + std::to_string(i));
    EXPECT_TRUE(out(i));
    GameObject* item = Find(std::string(H::REWARD_ITEM) + std::to_string(i));
    EXPECT_EQ(item->GetComponent<platform::Image>()->sprite, ChestOpeningView::SpriteOf(rewards[static_cast<size_t>(i)].type));
    EXPECT_EQ(item->GetComponentInChildren<platform::Text>()->text, std::to_string(rewards[static_cast<size_t>(i)].count));
  }
  ASSERT_TRUE(Shown(H::CLAIM_BUTTON));
  Press(H::CLAIM_BUTTON);
  EXPECT_FALSE(Shown(H::CHEST_SCREEN));
  EXPECT_TRUE(Shown(StateScreensSetup::MAIN_MENU));
  EXPECT_EQ(TextOf(H::STAR_CHEST_BUTTON, H::STAR_COUNTER), "0 / 20");
}

// The rewards are the player's the moment the chest opens: in the gold and bonus counts, the
// stored lives and the save, whether the opening plays out, is skipped with a press, or the game
// quits in the middle of it; a skip adds nothing.
TEST_F(HomeChestsTest, TheRewardsAreGrantedAtOnceHoweverTheOpeningEnds) {
  enum class End { PlaysOut, Skipped, QuitMidway };
  struct Case {
    const char* name;
    End end;
  };
  const Case cases[] = {{"plays out", End::PlaysOut}, {"skipped", End::Skipped}, {"quit midway", End::QuitMidway}};
  for (const Case& c : cases) {
    // Several seeds, because the draw varies: the third reward can be lives or a second bonus.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      // Some gold to begin with, so the sums below show that the reward is added and does not
      // replace what was there.
      Launch({.stars = 20, .gold = 7});
      platform::Random::InitState(seed);
      Press(H::STAR_CHEST_BUTTON);
      const std::vector<Reward> rewards = ChestController::Instance->rewards();
      ASSERT_EQ(rewards.size(), 3u);
      // The first reward is gold and the second one bonus. The third is either lives, leaving 1
      // bonus in stock, or another bonus, making 2.
      const bool lives = rewards[2].type == RewardType::Lifes;
      const int bonuses = lives ? 1 : 2;
      // Compares memory and file with the same totals at each stage, so a reward that was late,
      // lost or given twice would show. It captures by reference, so after a relaunch it reads the
      // new managers.
      auto granted = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(money->MoneyAmount(), 7 + rewards[0].count);
        EXPECT_EQ(Bonuses(BonusesManager::permanentInventory()), bonuses);
        const GameProgressData saved = OnDisk();
        EXPECT_EQ(saved.goldAmount, 7 + rewards[0].count);
        EXPECT_EQ(Bonuses(saved.permanentInventory), bonuses);
        // Lives as a reward are five stored ones. A save without the list counts as holding none.
        EXPECT_EQ(saved.lifes ? saved.lifes->size() : 0u, lives ? 5u : 0u);
        EXPECT_EQ(saved.chestStarsCount, 0);
      };
      granted("as the chest opens");
      // One second into the opening, so the skip and the quit both interrupt it while it is under
      // way.
      RunSeconds(1);
      switch (c.end) {
        case End::PlaysOut: RunSeconds(ChestOpeningView::TOTAL); break;
        case End::Skipped:
          Press(H::CHEST_SCREEN);  // anywhere on it
          EXPECT_TRUE(Shown(H::CLAIM_BUTTON)) << "all of it at once";
          for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(std::string(H::REWARD_ITEM) + std::to_string(i)));
          break;
        case End::QuitMidway:
          // The game is told to quit, then torn down and started over the same folder. Nothing is
          // written in between, so the totals have to come from what the game itself saved.
          runtime->engine().ApplicationQuit();
          Close();
          Relaunch();
          granted("at the next start");
          EXPECT_TRUE(Shown(StateScreensSetup::MAIN_MENU));
          EXPECT_FALSE(Shown(H::CHEST_SCREEN));
          // Goes on to the next seed. After a restart there is no opening left to end and nothing
          // to claim, so the checks below do not apply.
          continue;
      }
      granted("when the opening ends");
      Press(H::CLAIM_BUTTON);
      granted("after the claim");
    }
  }
}

// Stars sent to the chest fly in over its card one after another; the counter counts each as it
// lands, and the card turns to Open when the last one fills it.
TEST_F(HomeChestsTest, StarsFlyIntoTheCounterOnTheHomeScreen) {
  // Three short of full, so the three stars sent next fill the chest exactly with the last one.
  Launch({.stars = 17});
  StarChestController::Instance->UpdateCount(3);
  RunSeconds(0.1f);
  GameObject* card = Find(H::STAR_CHEST_BUTTON);
  const StarChestView* view = card->GetComponent<StarChestView>();
  EXPECT_EQ(view->flyingStars(), 1);
  // With the 0.1 s already run, this is just past the moment the third star sets off. None has
  // landed by then, so the counter still says 17.
  RunSeconds(StarChestController::STAR_INTERVAL * 2);
  EXPECT_EQ(view->flyingStars(), 3) << "one sets off every half second";
  EXPECT_EQ(TextOf(H::STAR_CHEST_BUTTON, H::STAR_COUNTER), "17 / 20");
  // The longest possible flight and two intervals to spare, enough for the last star to land
  // whatever length its flight was given.
  RunSeconds(StarChestController::STAR_FLIGHT_MAX + StarChestController::STAR_INTERVAL * 2);
  EXPECT_EQ(view->flyingStars(), 0);
  EXPECT_TRUE(OpenTitleShown(H::STAR_CHEST_BUTTON));
  EXPECT_TRUE(Usable(H::STAR_CHEST_BUTTON));
  EXPECT_EQ(OnDisk().chestStarsCount, 20);
}

TEST_F(HomeChestsTest, TheChestsSpeakThePlayersLanguage) {
  // Both chests are kept shut, with 3 stars and level 4, so that the "reach level" text is on
  // show.
  Launch({.stars = 3, .newOrderLevel = 4});
  // The language changes while the home screen is already up, so its texts have to follow without
  // being built again.
  LocalizationController::LoadLocalization(LocalizationController::GetLocalizationBySystemLanguage(SystemLanguage::German));
  RunSeconds(0.1f);
  EXPECT_EQ(TextOf(H::STAR_CHEST_BUTTON, "ChestName"), LocalizationController::Translate("star_chest"));
  // Guards the check above, which would also pass if the translation had fallen back to English on
  // both sides.
  EXPECT_NE(TextOf(H::STAR_CHEST_BUTTON, "ChestName"), "Star chest");
  std::string reach = LocalizationController::Translate("reach_level");
  // Fills the placeholder by hand, its three characters "{0}" giving way to "10", the first level
  // mark. The translation has to contain it for this to work.
  reach.replace(reach.find("{0}"), 3, "10");
  EXPECT_EQ(TextOf(H::LEVEL_CHEST_BUTTON, H::REACH_LEVEL_TEXT), reach);
}

}  // namespace
}  // namespace quorb::testing
