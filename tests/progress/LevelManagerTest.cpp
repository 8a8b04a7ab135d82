// Levels per game mode over a content folder of the test's own: which record a level number
// plays, where each mode stands, what a win and a mode switch change, and what is saved.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EconomyTestSupport.h"
#include "core/GameManager.h"
#include "platform/app/Assets.h"
#include "platform/events/Port.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "progress/LevelManager.h"
#include "progress/ports/GameModeDimension.h"
#include "support/LogCapture.h"

namespace quorb::testing {
namespace {

// Builds a level record whose ball count serves as its label. The template name is the same
// throughout, so tests tell records apart by the count alone.
std::string Record(int ballCount) {
  return R"({"ballCount": )" + std::to_string(ballCount) + R"(, "levelTemplate": "t"})";
}

// The content folder holds the level files, and the data folder holds the save and both settings
// stores. The level manager sits in an optional so that Start() can destroy and rebuild it as a
// restart would, while the folders and the event logs stay.
class LevelManagerTest : public ::testing::Test {
 protected:
  TempFolder content;
  TempFolder data;
  std::optional<LevelManager> levels;
  std::vector<int> levelEvents;
  std::vector<GameMode> modeEvents;
  // The events are static, so one subscription hears every level manager that Start() builds. Both
  // subscriptions are declared after the vectors they fill and are therefore destroyed before
  // them.
  platform::Subscription levelLog = LevelManager::onCurrentLevelUpdated.Subscribe([this](int n) { levelEvents.push_back(n); });
  platform::Subscription modeLog = LevelManager::onGameModeChanged.Subscribe([this](GameMode m) { modeEvents.push_back(m); });

  void SetUp() override {
    // Records named 1…N hold N×10 balls, so a test sees which one a level plays.
    WriteLevels(GameMode::NewOrder, 40);
    // The modes get different counts, so a level that wraps round by the wrong mode's count shows
    // up.
    WriteLevels(GameMode::Classic, 8);
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(content.Path(), "", &error)) << error;
    platform::SettingsStore::Instance().Open(data.File("settings.json"));
    platform::EncryptedSettingsStore::Instance().Open(data.File("secure.json"), data.File("secure.key"));
  }
  void TearDown() override {
    // The level manager goes first, so it no longer hears the state change that follows and cannot
    // react to it with a save.
    levels.reset();
    GameManager::SetCurrGameState(GameState::Menu);
    GameDataStorageManager::ResetForTests();
  }

  void WriteLevels(GameMode mode, int count) {
    for (int n = 1; n <= count; ++n)
      content.Write("levels/" + std::string(LevelConfig::ModeName(mode)) + "/" + std::to_string(n) + ".json", Record(n * 10));
  }
  // A start of the game: the saved record (as `saved` leaves it), then the level manager.
  void Start(const std::function<void(GameProgressData&)>& saved = {}) {
    // The old manager is gone before the storage is reset, so it cannot take part in the save
    // below with levels from the previous run.
    levels.reset();
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(data.Path()));
    GameDataStorageManager::Initialize();
    // The edit goes through the file: change the loaded record, save it, then reset and load
    // again, so the level manager sees what a real start would read. Without an edit the existing
    // file is used as it is, which lets a test close and reopen the game.
    if (saved) {
      saved(GameDataStorageManager::LoadedGameProgressData);
      GameDataStorageManager::Save();
      GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(data.Path()));
      GameDataStorageManager::Initialize();
    }
    levels.emplace();
    // Events raised while the manager was being built are dropped, so tests see only what their
    // own actions cause.
    levelEvents.clear();
    modeEvents.clear();
  }
  GameProgressData OnDisk() const {
    std::string error;
    auto d = NrbfReader::Read(ReadFile(data.File(FileStorage::FILE_NAME)), &error);
    EXPECT_TRUE(d) << error;
    return d.value_or(GameProgressData{});
  }
  // Turns the ball count back into the record's number: level 57 of 40 plays the record with 170
  // balls, which gives 17. A level without a record gives -1, which no record can produce.
  int BallsOf(GameMode mode, int level) const {
    const LevelConfig* c = levels->GetLevelByNumber(mode, level);
    return c ? c->ballCount / 10 : -1;
  }
};

TEST_F(LevelManagerTest, LevelsRepeatAfterTheLastRecord) {
  Start();
  struct Case {
    const char* name;
    int level;
    int record;
  };
  // The record number is (level - 1) % count + 1. Level 41 gives 1 and level 80 gives 40, where a
  // plain remainder would give 0. The largest int gives 7 both ways, because its remainder is not
  // zero.
  const Case cases[] = {
      {"the first", 1, 1},           {"the last", 40, 40},        {"one past the last", 41, 1},
      {"a multiple of the count", 80, 40}, {"the second round", 57, 17}, {"the largest number", 2147483647, 2147483647 % 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BallsOf(GameMode::NewOrder, c.level), c.record);
  }
  EXPECT_EQ(levels->LevelCount(GameMode::Classic), 8);
  EXPECT_EQ(BallsOf(GameMode::Classic, 9), 1) << "each mode repeats over its own records";
}

TEST_F(LevelManagerTest, AWinMakesTheNextLevelOfThatModeCurrentAndSavesIt) {
  Start([](GameProgressData& d) {
    d.currentGameMode = GameMode::Classic;
    d.lastPlayedLevelClassic = 5;
    d.lastPlayedLevelNewOrder = 3;
  });
  GameManager::SetCurrGameState(GameState::LevelComplete);
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::Classic), 6);
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::NewOrder), 3) << "the other mode stays";
  // Record 6 holds 60 balls, so the level to be played has moved on along with its number.
  EXPECT_EQ(levels->currentLevel()->ballCount, 60);
  EXPECT_EQ(levelEvents, std::vector<int>{6});
  EXPECT_EQ(OnDisk().lastPlayedLevelClassic, 6);
  EXPECT_EQ(OnDisk().lastPlayedLevelNewOrder, 3);

  GameManager::SetCurrGameState(GameState::GameOver);
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::Classic), 6) << "a loss offers the same level again";
}

TEST_F(LevelManagerTest, ASwitchKeepsEachModesLevelAndAlwaysTellsAndSaves) {
  Start([](GameProgressData& d) {
    d.lastPlayedLevelNewOrder = 12;
    d.lastPlayedLevelClassic = 4;
  });
  // The edit left the mode alone, so this is the default of a fresh record, and the first switch
  // below is a real change.
  ASSERT_EQ(levels->currentGameMode(), GameMode::NewOrder);
  levels->SetCurrentGameMode(GameMode::Classic);
  EXPECT_EQ(levels->GetCurrentLevelNumber(), 4);
  EXPECT_EQ(OnDisk().currentGameMode, GameMode::Classic);
  levels->SetCurrentGameMode(GameMode::Classic);  // the mode already chosen
  EXPECT_EQ(modeEvents, (std::vector<GameMode>{GameMode::Classic, GameMode::Classic}));
  EXPECT_EQ(levelEvents, (std::vector<int>{4, 4}));
  levels->SetCurrentGameMode(GameMode::NewOrder);
  EXPECT_EQ(levels->GetCurrentLevelNumber(), 12);

  // No edit is passed, so this start reads what the last switch saved, including the level of the
  // mode that is not current.
  Start();  // closed and opened again
  EXPECT_EQ(levels->currentGameMode(), GameMode::NewOrder);
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::NewOrder), 12);
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::Classic), 4);
}

TEST_F(LevelManagerTest, AnalyticsHearsTheModeAtLoadAndOnEveryChange) {
  struct Told : GameModeDimension {
    std::vector<GameMode> modes;
    void SetGameMode(GameMode mode) override { modes.push_back(mode); }
  } told;
  // Registered before Start(), because the mode has to reach it while the level manager is being
  // built.
  platform::Port<GameModeDimension>::Registration answer{told};
  Start([](GameProgressData& d) { d.currentGameMode = GameMode::Classic; });
  // More than one mode may be told during a start. Only the last one has to be the saved mode.
  ASSERT_FALSE(told.modes.empty());
  EXPECT_EQ(told.modes.back(), GameMode::Classic) << "the saved mode, once the record is in";
  told.modes.clear();
  levels->SetCurrentGameMode(GameMode::NewOrder);
  levels->SetCurrentGameMode(GameMode::NewOrder);  // the mode already chosen is told again
  EXPECT_EQ(told.modes, (std::vector<GameMode>{GameMode::NewOrder, GameMode::NewOrder}));
}

TEST_F(LevelManagerTest, AnOlderVersionsLevelReachedRaisesTheCurrentLevelOnly) {
  struct Case {
    const char* name;
    // A zero in either store column means the key is not set at all. The expected level is the
    // largest of the three: 9, 0 and 3 give 9, while 9, 9 and 12 give 12, so an old value never
    // lowers the saved level.
    int settings, secure, saved, expected;
  };
  const Case cases[] = {
      {"the plain store is ahead", 9, 0, 3, 9},
      {"the enciphered store is ahead", 0, 9, 3, 9},
      {"the saved level is ahead", 9, 9, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Start(), since the old keys are taken into account only when the level manager is
    // built.
    if (c.settings) platform::SettingsStore::Instance().SetInt(LevelManager::LAST_PLAYED_LEVEL_KEY, c.settings);
    if (c.secure) platform::EncryptedSettingsStore::Instance().SetInt(LevelManager::LAST_PLAYED_LEVEL_KEY, c.secure);
    Start([&](GameProgressData& d) { d.lastPlayedLevelNewOrder = c.saved; });
    EXPECT_EQ(levels->GetCurrentLevelNumber(), c.expected);
    // The stores stay open across rows, so a key left behind would count in the next one.
    platform::SettingsStore::Instance().DeleteKey(LevelManager::LAST_PLAYED_LEVEL_KEY);
    platform::EncryptedSettingsStore::Instance().DeleteKey(LevelManager::LAST_PLAYED_LEVEL_KEY);
  }
}

TEST_F(LevelManagerTest, ASavedLevelBelowOnePlaysTheFirstLevel) {
  // The record's own limits turn -7 into 0 on the way through the file, and the level manager
  // raises that 0 to 1.
  Start([](GameProgressData& d) { d.lastPlayedLevelClassic = -7; });
  EXPECT_EQ(levels->GetCurrentLevelNumber(GameMode::Classic), 1);
}

TEST_F(LevelManagerTest, RecordsThatAreNotLevelsAreLeftOutWithTheirFileNamed) {
  // Three different reasons to leave a file out: a name that is no number, a second file for
  // number 3, and a ball count that is text. The two with a valid body hold 990 balls, a count no
  // regular record has.
  content.Write("levels/Classic/extra.json", Record(990));
  content.Write("levels/Classic/03.json", Record(990));
  content.Write("levels/Classic/9.json", R"({"ballCount": "many", "levelTemplate": "t"})");
  LogCapture log;
  Start();
  EXPECT_EQ(levels->LevelCount(GameMode::Classic), 8);
  EXPECT_TRUE(log.AnyLineContains("levels/Classic/extra.json: the file name must be the level's number"));
  // Files may be listed in either order, so whichever of 3.json and 03.json comes second is the
  // one reported.
  EXPECT_TRUE(log.AnyLineContains("levels/Classic/3.json: another record already has level number 3") ||
              log.AnyLineContains("levels/Classic/03.json: another record already has level number 3"));
  EXPECT_TRUE(log.AnyLineContains("levels/Classic/9.json: field 'ballCount'"));
}

TEST_F(LevelManagerTest, AModeWithoutRecordsHasNoLevelToPlay) {
  // SetUp has already written the records, so the folder is removed before Start() reads the
  // levels.
  std::filesystem::remove_all(content.File("levels/Classic"));
  LogCapture log;
  Start([](GameProgressData& d) { d.currentGameMode = GameMode::Classic; });
  // The result is null and not a level borrowed from the other mode, so callers have to check it
  // before use.
  EXPECT_EQ(levels->currentLevel(), nullptr);
  EXPECT_TRUE(log.AnyLineContains("levels/Classic: no level records"));
}

}  // namespace
}  // namespace quorb::testing
