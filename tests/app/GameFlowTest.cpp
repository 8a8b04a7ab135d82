// The game from its start-up to the next level, as a run builds it (the start scene, then the
// game scene with every manager and screen), pressed through the UI's pointer path: what a
// player goes through, and what the saved record says afterwards.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameScene.h"
#include "app/Runtime.h"
#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "platform/app/Assets.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/random/Random.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "progress/EconomyTestSupport.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameProgressManager.h"
#include "progress/LevelManager.h"
#include "progress/NrbfReader.h"
#include "rewards/StarChestController.h"
#include "scoring/ScoreManager.h"
#include "services/Bootstrap.h"
#include "services/CustomAnalytics.h"
#include "tools/AutoPlayer.h"
#include "ui/LevelHudSetup.h"
#include "ui/ServicesScreensSetup.h"
#include "platform/tween/Tween.h"
#include "ui/CompletePopup.h"
#include "ui/FirstLaunchGameModeSelect.h"
#include "ui/GameModeScreenSetup.h"
#include "ui/LevelEndPopupsSetup.h"
#include "ui/StateScreensSetup.h"
#include "support/ScreenDriver.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using S = GameState;

// Holds one data folder for the whole test and, for each launch, a fresh set of managers and a
// runtime over it. Tests call Launch themselves, so they can prepare files or settings first and
// can start the game more than once.
class GameFlowTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = ScreenDriver::kFrame;

  // Outlasts every Launch and Close in a test, which is what makes a restart find the earlier
  // run's files.
  TempFolder folder;
  // Given to the lives manager as its time source; no test here moves it.
  ManualClock clock;
  // The managers are optionals so that Launch can destroy and rebuild them within one test.
  std::optional<LevelManager> levels;
  std::optional<LifesManager> lifes;
  std::optional<MoneyManager> money;
  std::optional<GameStatisticsManager> statistics;
  std::unique_ptr<Runtime> runtime;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    platform::Screen::SetSize(540, 960);
    // A fixed seed makes the random sequence start the same way in each test.
    platform::Random::InitState(1);
    platform::SettingsStore::Instance().Open(folder.File("settings.json"));
    platform::EncryptedSettingsStore::Instance().Open(folder.File("secure.json"), folder.File("secure.key"));
    // The mode screen a new player meets first has its own tests; here the menu is the start.
    platform::EncryptedSettingsStore::Instance().SetInt(FirstLaunchGameModeSelect::SHOWN_KEY, 1);
  }
  // Runs after failed tests too. The runtime and managers go first, then the static state that
  // would otherwise reach the next test: the bot's flag and the storage manager.
  void TearDown() override {
    Close();
    AutoPlayer::enabledForRun = false;
    GameDataStorageManager::ResetForTests();
  }

  // A start of the game over the same data folder: the saved record, the managers that copy
  // their values from it, and the start scene, run until the game scene stands.
  void Launch(GameSceneOptions options = {}) {
    // Ends an earlier run before its storage is replaced; on the first launch there is nothing to
    // reset and the call does nothing.
    Close();
    // A new storage object over the same folder, so what the next run knows comes from the file
    // and not from memory.
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path()));
    GameDataStorageManager::Initialize();
    // The managers must come after Initialize, which makes the record ready for them to copy, and
    // before the runtime, whose scenes work with them.
    levels.emplace();
    lifes.emplace(clock);
    money.emplace();
    statistics.emplace();
    runtime = std::make_unique<Runtime>(platform::AudioOutput::None);
    GameScene::Register(runtime->engine(), options);
    runtime->engine().LoadScene(GameScene::START_SCENE);
    // The game manager's instance appears with the game scene, so it serves as the sign that
    // loading is done. A failure here leaves only Launch; the calling test carries on.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance != nullptr; }, 1)) << "the game scene is built";
  }
  // Undoes Launch in reverse: the runtime with its scenes goes before the managers, and those go
  // last made, first destroyed.
  void Close() {
    runtime.reset();
    statistics.reset();
    money.reset();
    lifes.reset();
    levels.reset();
  }

  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return ScreenDriver::RunUntil(runtime->engine(), done, seconds);
  }
  void RunSeconds(float seconds) { ScreenDriver::RunSeconds(runtime->engine(), seconds); }
  static bool In(S state) { return GameManager::currGameState() == state; }

  // Searches three canvases by name, so a widget is found whichever of them holds it.
  GameObject* Find(std::string_view name) const {
    return ScreenDriver::FindOn(runtime->engine(),
                                {StateScreensSetup::CANVAS_NAME, LevelHudSetup::CANVAS_NAME, ServicesScreensSetup::CANVAS_NAME},
                                name);
  }
  // A widget that isn't found counts as not shown, and an active one under an inactive parent does
  // too.
  bool Shown(std::string_view name) const {
    const GameObject* o = Find(name);
    return o && o->activeInHierarchy();
  }
  // A finger put down on the middle of the named widget and lifted, as a person presses it.
  void Press(std::string_view name) { ScreenDriver::Press(runtime->engine(), Find(name), name); }
  // Returns 0 when no level is in play, which can't be mistaken for a level, as they count from 1.
  static int LevelInPlay() {
    const auto level = PlayFieldSetup::LevelInPlay();
    return level ? level->second : 0;
  }
  // Reads the file itself, so a test sees what was really written and not what the managers hold
  // in memory. Tests assert the result before using its fields.
  std::optional<GameProgressData> OnDisk() const {
    std::string error;
    return NrbfReader::Read(ReadFile(folder.File(FileStorage::FILE_NAME)), &error);
  }
  // The built-in player plays the level in play to its end; without it nobody shoots, the chain
  // reaches its head and the player gives up the second chance it offers.
  void PlayToTheEnd(bool withTheBot) {
    GameObject* bot = nullptr;
    if (withTheBot) {
      // The bot gets an object of its own in the running scene, which is destroyed after the level
      // so that it takes no part in what follows.
      bot = GameObject::Create("AutoPlayer", &runtime->engine().ActiveScene());
      bot->AddComponent<AutoPlayer>();
    } else {
      // The 400 seconds are a limit, not a fixed wait: the run goes on as soon as the panel shows.
      ASSERT_TRUE(RunUntil([this] { return Shown(LevelEndPopupsSetup::SECOND_CHANCE_PANEL); }, 400));
      Press(LevelEndPopupsSetup::GIVE_UP_BUTTON);
    }
    // Either ending is accepted, even with the bot, so callers check for themselves that it was
    // the one they need.
    ASSERT_TRUE(RunUntil([] { return In(S::LevelComplete) || In(S::GameOver); }, 400))
        << "stuck in " << GameStateName(GameManager::currGameState());
    if (bot) GameObject::Destroy(bot);
  }
  // The level-complete popup has counted up and shows its buttons.
  bool CompletePopupDone() const {
    const GameObject* popup = Find(StateScreensSetup::LEVEL_COMPLETE_PANEL);
    const auto* complete = popup ? popup->GetComponent<CompletePopup>() : nullptr;
    // The buttons may be marked as shown while still animating, so the next-level button's tween
    // must be over as well before a test presses it.
    return complete && complete->buttonsShown() && !platform::Tween::IsTweening(Find(StateScreensSetup::NEXT_LEVEL_BUTTON)->transform());
  }
  // The game-mode screen: `mode`'s card, then confirm.
  void ChooseMode(GameMode mode) {
    // Expects the menu to be showing, since the first press is on its mode button; the choice
    // takes effect with the last press.
    Press(StateScreensSetup::MODE_BUTTON);
    Press(mode == GameMode::Classic ? GameModeScreenSetup::CLASSIC_TOGGLE : GameModeScreenSetup::NEW_ORDER_TOGGLE);
    Press(GameModeScreenSetup::CONFIRM_BUTTON);
  }
};

TEST_F(GameFlowTest, AFreshStartShowsTheMenuAndWaitsThere) {
  Launch();
  // Gives a level that wrongly starts by itself time to show up.
  RunSeconds(3);
  EXPECT_TRUE(In(S::Menu));
  EXPECT_TRUE(Shown(StateScreensSetup::MAIN_MENU));
  EXPECT_TRUE(Shown(StateScreensSetup::PLAY_BUTTON));
  EXPECT_EQ(LevelInPlay(), 0) << "no level starts by itself";
}

TEST_F(GameFlowTest, AWonLevelLeadsThroughItsPanelToTheNextLevelOfTheMode) {
  Launch();
  Press(StateScreensSetup::PLAY_BUTTON);
  // The level is in play right after the press, while the InGame state comes later and has to be
  // waited for.
  EXPECT_EQ(LevelInPlay(), 1);
  ASSERT_TRUE(RunUntil([] { return In(S::InGame); }, 10));
  PlayToTheEnd(true);
  ASSERT_TRUE(In(S::LevelComplete));
  // Only the mode that was played moves on: NewOrder goes from 1 to 2, and Classic is still at 1
  // in the file.
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::NewOrder), 2) << "the won level's successor is current";
  ASSERT_TRUE(OnDisk());
  EXPECT_EQ(OnDisk()->lastPlayedLevelNewOrder, 2) << "and saved at once";
  EXPECT_EQ(OnDisk()->lastPlayedLevelClassic, 1);
  ASSERT_TRUE(RunUntil([this] { return CompletePopupDone(); }, 10)) << "the popup counts up, then its buttons come";
  Press(StateScreensSetup::NEXT_LEVEL_BUTTON);
  EXPECT_EQ(LevelInPlay(), 2);
  EXPECT_FALSE(Shown(StateScreensSetup::LEVEL_COMPLETE_PANEL));
  // The next level is set at once, but its start follows over some frames.
  EXPECT_TRUE(RunUntil([] { return In(S::LevelStarting); }, 5));
}

// The won level's result and its stars outlast the run, however the player leaves its screen:
// by quitting the game on it (the stars are booked at once), or through the menu, where they fly
// into the star chest.
TEST_F(GameFlowTest, AWonLevelsScoreAndStarsAreSavedAndReadBackAfterARestart) {
  struct Case {
    const char* name;
    bool throughTheMenu;
  };
  for (const Case& c : {Case{"the game quits on the won level", false}, Case{"the player goes to the menu", true}}) {
    SCOPED_TRACE(c.name);
    Close();
    // Both cases need a fresh record, or the second would begin on level 2 with the first one's
    // stars. The file goes after Close, when no run is left to write it again.
    std::filesystem::remove(folder.File(FileStorage::FILE_NAME));
    Launch();
    Press(StateScreensSetup::PLAY_BUTTON);
    ASSERT_TRUE(RunUntil([] { return In(S::InGame); }, 10));
    PlayToTheEnd(true);
    ASSERT_TRUE(In(S::LevelComplete));
    // Bonuses still held at the win pay out while the popup waits for them.
    if (c.throughTheMenu) {
      ASSERT_TRUE(RunUntil([this] { return CompletePopupDone(); }, 10)) << "the popup counts up, then its buttons come";
    }
    // Taken before leaving the screen, as the values the restarted game has to give back.
    const int score = ScoreManager::Instance->levelScores();
    const int stars = ScoreManager::Instance->GetStarsCountFromTotalBalls();
    // With a score or star count of 0, the comparisons after the restart could pass although
    // nothing was saved.
    ASSERT_GT(score, 0);
    ASSERT_GT(stars, 0);
    const int gold = money->MoneyAmount();
    const int lives = lifes->LifesCount();
    if (c.throughTheMenu) {
      Press(StateScreensSetup::MENU_BUTTON);
      ASSERT_TRUE(In(S::Menu));
      // Covers three launch intervals, the longest flight and half a second to spare, so the
      // chest's count is final when it is read.
      RunSeconds(StarChestController::STAR_INTERVAL * 3 + StarChestController::STAR_FLIGHT_MAX + 0.5f);
      EXPECT_EQ(StarChestController::Instance->lastValue(), stars);
    }
    runtime->engine().ApplicationQuit();
    ASSERT_TRUE(OnDisk());
    // Must hold in both cases, whether the stars flew into the chest or the game quit before they
    // could.
    EXPECT_EQ(OnDisk()->chestStarsCount, stars);

    // Rebuilds the managers from the file, so the checks below can't be met by values left in
    // memory.
    Launch();
    EXPECT_EQ(levels->lastWonLevelProgress().score, score);
    EXPECT_EQ(levels->lastWonLevelProgress().stars, stars);
    EXPECT_EQ(StarChestController::Instance->lastValue(), stars) << "the star chest holds them";
    EXPECT_EQ(money->MoneyAmount(), gold);
    EXPECT_EQ(lifes->LifesCount(), lives);
    EXPECT_EQ(levels->GetCurrentLevelNumber(), 2);
  }
}

TEST_F(GameFlowTest, ALostLevelCostsALifeAndOffersTheSameLevelAgain) {
  Launch();
  Press(StateScreensSetup::PLAY_BUTTON);
  // Also gives up the second chance, without which the level wouldn't be over yet.
  PlayToTheEnd(false);  // nobody shoots: the chain reaches the head
  ASSERT_TRUE(In(S::GameOver));
  // A fresh record starts with full lives, so one loss leaves MAX_LIFES - 1.
  EXPECT_EQ(lifes->LifesCount(), LifesManager::MAX_LIFES - 1);
  EXPECT_EQ(levels->GetCurrentLevelNumber(), 1);
  ASSERT_TRUE(Shown(StateScreensSetup::GAME_OVER_PANEL));
  Press(StateScreensSetup::TRY_AGAIN_BUTTON);
  // The retry loads level 1 again, as a loss doesn't move the current level.
  EXPECT_EQ(LevelInPlay(), 1);
  EXPECT_TRUE(RunUntil([] { return In(S::LevelStarting); }, 5));
  EXPECT_EQ(lifes->LifesCount(), LifesManager::MAX_LIFES - 1) << "starting takes no life";
}

TEST_F(GameFlowTest, ThePausePanelResumesRestartsOrLeavesForTheMenu) {
  Launch();
  Press(StateScreensSetup::PLAY_BUTTON);
  ASSERT_TRUE(RunUntil([] { return In(S::InGame); }, 10));
  Press(LevelHudSetup::PAUSE_BUTTON);
  ASSERT_TRUE(In(S::Pause));
  Press(LevelHudSetup::RESUME_BUTTON);
  // Resuming goes straight back to InGame with no new loading, unlike the restart below.
  EXPECT_TRUE(In(S::InGame));

  Press(LevelHudSetup::PAUSE_BUTTON);
  Press(LevelHudSetup::RESTART_BUTTON);
  EXPECT_TRUE(In(S::Loading)) << "the level loads again";
  // The count of the abandoned try must be gone before the new one sends its first ball.
  EXPECT_EQ(GameManager::Instance->spawnedBalls(), 0);
  ASSERT_TRUE(RunUntil([] { return In(S::InGame); }, 10));

  Press(LevelHudSetup::PAUSE_BUTTON);
  Press(LevelHudSetup::MENU_BUTTON);
  EXPECT_TRUE(In(S::Menu));
  EXPECT_EQ(LevelInPlay(), 0) << "the level is taken out";
  EXPECT_TRUE(Shown(StateScreensSetup::MAIN_MENU));
  // Leaving from the pause has to restore normal speed, or the menu and the next level would
  // inherit the paused time scale.
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(GameFlowTest, TheLeaderboardAndRatingButtonsShowInTheMenuAndWhilePausedOnly) {
  Launch();
  ASSERT_TRUE(In(S::Menu));
  // Checked without any press, so the buttons must be right from the first state and not only
  // after a change.
  EXPECT_TRUE(Shown(ServicesScreensSetup::LEADERBOARD_BUTTON)) << "at start, in the menu";
  EXPECT_TRUE(Shown(ServicesScreensSetup::OPEN_RATING_BUTTON));
  Press(StateScreensSetup::PLAY_BUTTON);
  ASSERT_TRUE(RunUntil([] { return In(S::InGame); }, 10));
  EXPECT_FALSE(Shown(ServicesScreensSetup::LEADERBOARD_BUTTON)) << "not over the level in play";
  Press(LevelHudSetup::PAUSE_BUTTON);
  EXPECT_TRUE(Shown(ServicesScreensSetup::LEADERBOARD_BUTTON)) << "on the pause screen";
  EXPECT_TRUE(Shown(ServicesScreensSetup::OPEN_RATING_BUTTON));
}

TEST_F(GameFlowTest, EachModeKeepsItsOwnCurrentLevelAcrossASwitchAndARestart) {
  Launch();
  // Moves Classic away from 1 while NewOrder stays there, so a mix-up of the two counters would
  // show.
  levels->SetCurrentLevel(5, GameMode::Classic);
  std::vector<std::string> analytics;
  // The subscription is kept in a local to go on listening through the test. It is declared after
  // the vector its lambda fills, so it is destroyed first.
  const platform::Subscription heard = CustomAnalytics::onCustomEvent.Subscribe(
      [&analytics](std::string_view name, const AnalyticsContents& contents) {
        std::string line(name);
        for (const auto& [key, value] : contents) line += " " + key + "=" + value;
        analytics.push_back(line);
      });
  ChooseMode(GameMode::Classic);
  EXPECT_EQ(levels->currentGameMode(), GameMode::Classic);
  // Comparing the whole list also proves that the choice sent this one event and no other.
  EXPECT_EQ(analytics, std::vector<std::string>{"switch_game_mode Switch_game_mode:Classic=1"})
      << "the mode applied goes to analytics";
  EXPECT_EQ(levels->GetCurrentLevelNumber(), 5);
  // Classic stands on level 5, so choosing the mode didn't start it and the play button is needed.
  Press(StateScreensSetup::PLAY_BUTTON);
  const auto level = PlayFieldSetup::LevelInPlay();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->first, GameMode::Classic);
  EXPECT_EQ(level->second, 5);

  Launch();  // closed and started again: the game resumes where the player was
  EXPECT_EQ(levels->currentGameMode(), GameMode::Classic);
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::Classic), 5);
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::NewOrder), 1);
  ChooseMode(GameMode::NewOrder);
  EXPECT_EQ(levels->GetCurrentLevelNumber(), 1) << "NewOrder's own level";
  // No play button is pressed here: NewOrder stands on 1, so confirming the mode is enough.
  EXPECT_EQ(LevelInPlay(), 1) << "on one of the first two levels the choice starts it at once";
}

TEST_F(GameFlowTest, QuittingOutsideTheMenuReplaysOnlyTheFirstTwoLevels) {
  struct Case {
    const char* name;
    int level;
    int inPlayAfter;  // 0: back in the menu
  };
  // The two cases lie on either side of the limit: 2 is the last level that starts again, 3 the
  // first that doesn't.
  const Case cases[] = {{"level 2 starts again", 2, 2}, {"level 3 leaves for the menu", 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    // Set explicitly, because the folder is shared and the second launch reads what the first one
    // left.
    levels->SetCurrentLevel(c.level);
    Press(StateScreensSetup::PLAY_BUTTON);
    ASSERT_EQ(LevelInPlay(), c.level);
    // With false the level number decides: level 2 is loaded again, level 3 gives way to the menu.
    GameProgressManager::Instance->QuitToMenu(false);
    EXPECT_EQ(LevelInPlay(), c.inPlayAfter);
    // With true the number no longer matters. After the level 3 case the game is already in the
    // menu, and the call must leave it there.
    GameProgressManager::Instance->QuitToMenu(true);
    EXPECT_EQ(LevelInPlay(), 0) << "asked from the screens, it always leaves";
  }
}

TEST_F(GameFlowTest, WithoutLivesThePlayButtonOpensTheOutOfLivesPanelAndLoadsNothing) {
  Launch();
  // Set after the launch, so it is the press on the play button that has to notice it.
  lifes->SetLifesCount(0);
  Press(StateScreensSetup::PLAY_BUTTON);
  // The refusal must come before loading, so no level may be in play behind the panel.
  EXPECT_EQ(LevelInPlay(), 0);
  EXPECT_TRUE(Shown(StateScreensSetup::OUT_OF_LIFES_PANEL));
  Press("OkButton");
  EXPECT_FALSE(Shown(StateScreensSetup::OUT_OF_LIFES_PANEL));
  EXPECT_TRUE(Shown(StateScreensSetup::MAIN_MENU));
}

TEST_F(GameFlowTest, EveryShippedLevelOfBothModesStarts) {
  Launch();
  for (GameMode mode : GAME_MODES) {
    levels->SetCurrentGameMode(mode);
    // Levels count from 1, and both modes have the same number of them.
    for (int n = 1; n <= levels->levelCount(); ++n) {
      SCOPED_TRACE(std::string(LevelConfig::ModeName(mode)) + " " + std::to_string(n));
      levels->SetCurrentLevel(n);
      // Loads over the level still in play from the pass before, without a quit between them.
      // Failures aren't fatal, so one broken level doesn't hide the others.
      EXPECT_TRUE(GameProgressManager::Instance->LoadCurrentLevel());
      EXPECT_EQ(LevelInPlay(), n);
      // Long enough to run the level's first updates without playing it.
      RunSeconds(0.1f);
    }
  }
}

// Start-up reaches the menu from any saved record; what it shows is where the record says the
// player is.
struct SavedRecordCase {
  const char* name;
  const char* fixture;  // nullptr: no file; "": bytes that are no record
  GameMode mode;
  int level;
  bool setAside;  // the old file is kept beside the new one
};

// Without a file, and with an unreadable one, the player starts on NewOrder 1; only the unreadable
// file is also set aside. The older record must be understood and lead to Classic 4.
const SavedRecordCase kSavedRecords[] = {
    {"Fresh", nullptr, GameMode::NewOrder, 1, false},
    {"Older", "old-per-mode.quorb", GameMode::Classic, 4, false},
    {"Unreadable", "", GameMode::NewOrder, 1, true},
};

// Adds only the parameter; set-up, launch and helpers come from GameFlowTest.
class StartUpTest : public GameFlowTest, public ::testing::WithParamInterface<SavedRecordCase> {};

TEST_P(StartUpTest, ReachesTheMenuWhereTheRecordSaysThePlayerIs) {
  const SavedRecordCase& c = GetParam();
  // The file has to be in place before Launch, which reads it. The pointer is tested first, since
  // looking at the first character of a null one would be undefined.
  if (c.fixture && *c.fixture) WriteFile(folder.File(FileStorage::FILE_NAME), ReadFile(FixturePath(c.fixture)));
  if (c.fixture && !*c.fixture) WriteFile(folder.File(FileStorage::FILE_NAME), "not a saved record at all");
  Launch();
  RunSeconds(1);
  EXPECT_TRUE(In(S::Menu));
  EXPECT_TRUE(Shown(StateScreensSetup::MAIN_MENU));
  EXPECT_EQ(levels->currentGameMode(), c.mode);
  EXPECT_EQ(levels->GetCurrentLevelNumber(), c.level);
  // Counts the entries bearing the set-aside name: exactly one for the unreadable file, none
  // otherwise.
  EXPECT_EQ(folder.Entries(std::string(FileStorage::FILE_NAME) + FileStorage::UNREADABLE_SUFFIX).size(),
            c.setAside ? 1u : 0u);
  Press(StateScreensSetup::PLAY_BUTTON);
  // The level that really loads must agree with the number reported above.
  EXPECT_EQ(LevelInPlay(), c.level);
}

INSTANTIATE_TEST_SUITE_P(SavedRecords, StartUpTest, ::testing::ValuesIn(kSavedRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, TheFrameRateFollowsTheStoredCap) {
  Launch();
  EXPECT_EQ(platform::Time::targetFrameRate(), Bootstrap::CAPPED_FRAME_RATE) << "a fresh install runs capped";
  EXPECT_EQ(platform::Time::vSyncCount(), 1);
  // The default of -1 tells a stored 1 from a key that was never written.
  EXPECT_EQ(platform::EncryptedSettingsStore::Instance().GetInt(Bootstrap::FPS_CAP_KEY, -1), 1) << "and says so";

  // Changed between two launches, as the cap is applied at start-up. Launch doesn't reopen the
  // settings store, so the new run finds the 0.
  platform::EncryptedSettingsStore::Instance().SetInt(Bootstrap::FPS_CAP_KEY, 0);
  Launch();
  EXPECT_EQ(platform::Time::targetFrameRate(), Bootstrap::FULL_FRAME_RATE);
  EXPECT_EQ(platform::Time::vSyncCount(), 0);
  EXPECT_EQ(platform::EncryptedSettingsStore::Instance().GetInt(Bootstrap::FPS_CAP_KEY, -1), 0);
}

// Escape (and a controller's Start button, the same input action) pauses and resumes; losing
// the window's focus pauses.
TEST_F(GameFlowTest, EscapeAndALostFocusPause) {
  Launch();
  Press(StateScreensSetup::PLAY_BUTTON);
  ASSERT_TRUE(RunUntil([] { return In(S::InGame); }, 10));
  // Feeds an SDL key event through the input path and runs one frame, so the game can react. Press
  // and release take a frame each, which makes the next press count as a new one.
  auto key = [this](bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    platform::Input::HandleSdlEvent(e);
    runtime->engine().Frame(kFrame);
  };
  key(true);
  key(false);
  EXPECT_TRUE(In(S::Pause));
  EXPECT_TRUE(Shown(LevelHudSetup::PAUSE_PANEL));
  key(true);
  key(false);
  // The same key now resumes, as the game was paused when it came.
  EXPECT_TRUE(In(S::InGame));
  runtime->engine().ApplicationFocus(false);
  EXPECT_TRUE(In(S::Pause));
  runtime->engine().ApplicationFocus(true);
  // Getting the focus back must not resume by itself, or the level would run before the player is
  // ready.
  EXPECT_TRUE(In(S::Pause)) << "the player resumes";
}

}  // namespace
}  // namespace quorb::testing
