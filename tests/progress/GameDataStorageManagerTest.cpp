// Start-up, upgrades and saves of the saved record, on a real file in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "ProgressTestSupport.h"
#include "platform/app/AppInfo.h"
#include "platform/log/Log.h"
#include "core/GameManager.h"
#include "progress/EmptyStorage.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameProgressLimits.h"
#include "progress/LifesManager.h"
#include "progress/GameStatisticsManager.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"
#include "progress/VersionNumber.h"

namespace quorb {
namespace {

using platform::Log;
using platform::LogLevel;
using testing::FixturePath;
using testing::FolderFileStorage;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Each test drives the process-wide storage manager against a real save file. SetUp gives it a
// storage over this fixture's folder, the test usually puts a record or damaged bytes at
// SavePath() and calls Initialize(), and the result is judged in three places:
// LoadedGameProgressData, the file as OnDisk() parses it, and the captured log lines. The
// manager's state and the log listener outlive a test object, so both are replaced before each
// test and dropped after it.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path()));
    // The listener gets a view of the line, so the text is copied into a string that outlives the
    // call.
    Log::SetListener([this](LogLevel level, std::string_view line) { log.push_back({level, std::string(line)}); });
  }
  void TearDown() override {
    // The listener captured this fixture. Left in place, the next log line would be pushed into a
    // vector that no longer exists.
    Log::SetListener(nullptr);
    GameDataStorageManager::ResetForTests();
  }

  std::string SavePath() const { return folder.File(FileStorage::FILE_NAME); }
  // Parses the file afresh instead of asking the manager, so a test sees what a later start would
  // read. An unreadable file fails the test but yields a default record, so the caller's
  // comparisons go on without dereferencing an empty optional.
  GameProgressData OnDisk() const {
    std::string error;
    const auto d = NrbfReader::Read(ReadFile(SavePath()), &error);
    EXPECT_TRUE(d) << error;
    return d.value_or(GameProgressData{});
  }
  // Matches the level exactly and the text as a part of the line. The log grows through the whole
  // test, so a table-driven test has to clear it between rows, or an earlier row's line could
  // answer for a later one.
  bool Logged(LogLevel level, std::string_view text) const {
    for (const auto& [l, line] : log) {
      if (l == level && line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // A new process: the statics as at class initialisation.
  void Restart() { GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path())); }
  // Directory iteration has no defined order. The names are sorted so that tests can address them
  // by index.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder;
  std::vector<std::pair<LogLevel, std::string>> log;
};

// An owner of saved values for the length of a scope.
class FieldSource final : public SaveSource {
 public:
  using Write = void (*)(GameProgressData&);
  // Members are initialised in declaration order, so the function pointer is set before the
  // registration makes this object reachable from a save. On destruction the registration goes
  // first, for the same reason. The callback is a plain function pointer, so the lambdas given to
  // it cannot capture.
  explicit FieldSource(Write write) : write(write), registration(GameDataStorageManager::AddSaveSource(*this)) {}
  void WriteSavedValues(GameProgressData& record) const override { write(record); }

 private:
  Write write;
  SaveRegistration registration;
};

TEST_F(StorageTest, FirstStartWritesAndLoadsAFreshRecord) {
  int raised = 0;
  // Subscribed before Initialize(), because the event is raised during that call. The subscription
  // is held in a variable so that it lasts until the count is checked.
  platform::Subscription s = GameDataStorageManager::OnDataLoaded.Subscribe([&raised] { ++raised; });
  GameDataStorageManager::Initialize();

  EXPECT_TRUE(GameDataStorageManager::Initialized);
  EXPECT_EQ(raised, 1);
  const GameProgressData& d = GameDataStorageManager::LoadedGameProgressData;
  EXPECT_EQ(d.appVersion, platform::AppInfo::Version());
  EXPECT_EQ(d.lifesCount, 5);
  EXPECT_EQ(d.goldAmount, 0);
  EXPECT_EQ(d.nextLevelChestOpenValue, 10);
  EXPECT_EQ(d.freeGameModeSwitch, 2);
  EXPECT_EQ(d.currentGameMode, GameMode::NewOrder);
  EXPECT_EQ(d.lastPlayedLevelNewOrder, 1);
  EXPECT_EQ(d.lastPlayedLevelClassic, 1);
  EXPECT_TRUE(d.lifes && d.lifes->empty());
  EXPECT_TRUE(d.lastPlayedLevelDictionary && d.permanentInventory && d.statistic);
  // The fresh record must be in the file already, equal in every compared field to the one in
  // memory, without a separate Save().
  EXPECT_EQ(OnDisk(), d);

  EXPECT_TRUE(Logged(LogLevel::Info, "[GameProgressStorage] Start"));
  EXPECT_TRUE(Logged(LogLevel::Info, "File not exists: " + SavePath()));
  EXPECT_TRUE(Logged(LogLevel::Info, "Initial save"));
  EXPECT_TRUE(Logged(LogLevel::Info, "[GameProgressStorage] Load"));
  // The placeholder remote store is never available, so it is never asked.
  EXPECT_FALSE(Logged(LogLevel::Warning, "EmptyStorage"));
}

TEST_F(StorageTest, ARecordOfTheAppsVersionIsUsedAsRead) {
  GameProgressData stored = *NrbfReader::Read(ReadFile(FixturePath("filled.quorb")));
  // With the stored version equal to the running one, no upgrade is due, whatever version the
  // fixture was made with.
  stored.appVersion = platform::AppInfo::Version();
  WriteFile(SavePath(), NrbfWriter::Write(stored));

  GameDataStorageManager::Initialize();
  // Its legacy fields are set: an upgrade would have changed them.
  EXPECT_EQ(GameDataStorageManager::LoadedGameProgressData, stored);
  EXPECT_FALSE(Logged(LogLevel::Info, "Initial save"));
}

// One old record and what loading it should give. The fixture's own version stays unless version
// is set. The wtf flag is compared in both directions, so the log line must be absent where the
// flag is false.
struct UpgradeCase {
  const char* name;
  const char* fixture;
  std::optional<std::string> version;  // overrides the fixture's
  std::int32_t newOrder, classic, freeSwitches;
  GameMode mode;
  bool wtf;
};

TEST_F(StorageTest, OlderRecordsAreUpgraded) {
  // The per-mode fixture appears three times with different versions and the same expected values:
  // level 12 for NewOrder, 4 for Classic and 1 free switch. Those rows therefore test only how the
  // version is judged. A missing or unparsable version has to count as older, or the old fields
  // would never be carried over.
  const UpgradeCase cases[] = {
      {"one level, no per-mode map", "old-level-only.quorb", {}, 7, 1, 2, GameMode::NewOrder, true},
      {"per-mode map", "old-per-mode.quorb", {}, 12, 4, 1, GameMode::Classic, false},
      {"no version at all", "nulls.quorb", {}, 4, 1, 2, GameMode::NewOrder, true},
      {"a version that is not one", "old-per-mode.quorb", "beta", 12, 4, 1, GameMode::Classic, false},
      {"a shorter version is older", "old-per-mode.quorb", "0.1", 12, 4, 1, GameMode::Classic, false},
  };
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Initialize() has already run for the previous row, so the statics are put back before the
    // next file is loaded.
    Restart();
    log.clear();
    GameProgressData stored = *NrbfReader::Read(ReadFile(FixturePath(c.fixture)));
    if (c.version) stored.appVersion = c.version;
    // The record is written back through the writer so that the version override reaches the file,
    // and so that the stored copy is exactly what the file should still hold at the end of the
    // row.
    WriteFile(SavePath(), NrbfWriter::Write(stored));

    GameDataStorageManager::Initialize();
    const GameProgressData& d = GameDataStorageManager::LoadedGameProgressData;
    EXPECT_EQ(d.lastPlayedLevelNewOrder, c.newOrder);
    EXPECT_EQ(d.lastPlayedLevelClassic, c.classic);
    EXPECT_EQ(d.freeGameModeSwitch, c.freeSwitches);
    EXPECT_EQ(d.currentGameMode, c.mode);
    // The old single level and the old map are emptied once their values are in the per-mode
    // fields, so each level number has one home after the upgrade.
    EXPECT_EQ(d.lastPlayedLevel, 0);
    EXPECT_TRUE(d.lastPlayedLevelDictionary && d.lastPlayedLevelDictionary->empty());
    EXPECT_EQ(d.appVersion, platform::AppInfo::Version());
    EXPECT_EQ(Logged(LogLevel::Info, "WTF?????"), c.wtf);
    // Everything else is kept, and the upgrade is not written until the next save.
    EXPECT_EQ(d.goldAmount, stored.goldAmount);
    EXPECT_EQ(d.lifesCount, stored.lifesCount);
    EXPECT_EQ(d.statistic, stored.statistic);
    EXPECT_EQ(OnDisk(), stored);
  }
}

TEST_F(StorageTest, ANewerRecordIsNotTouched) {
  GameProgressData stored = *NrbfReader::Read(ReadFile(FixturePath("old-per-mode.quorb")));
  // Two components are enough for a version number, so this one parses and compares as newer,
  // unlike the unparsable text in the upgrade table.
  stored.appVersion = "999.0";
  WriteFile(SavePath(), NrbfWriter::Write(stored));
  GameDataStorageManager::Initialize();
  // Comparing whole records shows that the old level fields also survive. An upgrade would have
  // cleared them.
  EXPECT_EQ(GameDataStorageManager::LoadedGameProgressData, stored);
}

TEST(VersionNumber, ComparesLikeDottedNumbers) {
  // Calling value() throws when parsing fails, so a rejected string fails the test instead of
  // being compared as some default version.
  const auto v = [](const char* s) { return VersionNumber::Parse(s).value(); };
  EXPECT_LT(v("1.2"), v("1.2.0"));
  // Components compare as numbers. As text, 1.10 would sort before 1.9.
  EXPECT_LT(v("1.9"), v("1.10"));
  // The first differing component decides: 0 against 1 in second place settles it, and the 9 and 5
  // that follow no longer count.
  EXPECT_LT(v("0.0.9.5"), v("0.1.0"));
  EXPECT_EQ(v("2.0.1"), v("2.0.1"));
  EXPECT_GT(v("2.0.0.1"), v("2.0.0"));
  // A version has two to four components, each made of digits only and within range. The list
  // covers too few and too many components, empty ones, letters, a suffix, a leading space, a sign
  // and a number too large for 32 bits.
  for (const char* bad : {"", "1", "1.2.3.4.5", "a.b", "1..2", "1.2-beta", "1.2.", ".1.2", " 1.2", "1.99999999999", "-1.2"}) {
    EXPECT_FALSE(VersionNumber::Parse(bad)) << bad;
  }
}

TEST_F(StorageTest, LevelNumberByGameMode) {
  GameDataStorageManager::LoadedGameProgressData.lastPlayedLevelNewOrder = 12;
  GameDataStorageManager::LoadedGameProgressData.lastPlayedLevelClassic = 4;
  EXPECT_EQ(GameDataStorageManager::GetLevelNumberByGameMode(GameMode::NewOrder), 12);
  EXPECT_EQ(GameDataStorageManager::GetLevelNumberByGameMode(GameMode::Classic), 4);
  // The value 5 is neither of the two modes. The lookup answers with the first level instead of a
  // number belonging to one of them.
  EXPECT_EQ(GameDataStorageManager::GetLevelNumberByGameMode(static_cast<GameMode>(5)), 1);
}

TEST_F(StorageTest, SaveTakesLiveValuesAndKeepsThoseWhoseOwnersAreMissing) {
  WriteFile(SavePath(), ReadFile(FixturePath("filled.quorb")));
  GameDataStorageManager::Initialize();
  // This has to be a copy. Save() updates LoadedGameProgressData as well as the file, so a
  // reference would change along with it and the later comparisons would prove nothing.
  const GameProgressData loaded = GameDataStorageManager::LoadedGameProgressData;

  // The gold, level and bonus owners exist; the lives screen and the star chest do not.
  FieldSource gold([](GameProgressData& d) { d.goldAmount = 777; });
  // The helper receives 31 for NewOrder and 0 for Classic. The zero comes out as 1 in the checks
  // below, so an owner may pass an unset level.
  FieldSource levels([](GameProgressData& d) { GameDataStorageManager::WriteCurrentLevelNumbers(d, 31, 0); });
  // The owner replaces the whole map, so bonuses that were in the loaded record and are not listed
  // here disappear from the file.
  FieldSource inventory([](GameProgressData& d) { d.permanentInventory = std::map<BonusType, std::int32_t>{{BonusType::Bomb, 9}}; });
  GameDataStorageManager::Save();

  const GameProgressData saved = OnDisk();
  EXPECT_EQ(saved.goldAmount, 777);
  EXPECT_EQ(saved.lastPlayedLevelNewOrder, 31);
  EXPECT_EQ(saved.lastPlayedLevelClassic, 1);  // never below level 1
  EXPECT_EQ(saved.permanentInventory, (std::map<BonusType, std::int32_t>{{BonusType::Bomb, 9}}));
  // No registered source writes these next fields, so they must come through from the loaded
  // record instead of being reset to defaults.
  EXPECT_EQ(saved.lifes, loaded.lifes);
  EXPECT_EQ(saved.chestStarsCount, loaded.chestStarsCount);
  EXPECT_EQ(saved.lifesCount, loaded.lifesCount);
  EXPECT_EQ(saved.statistic, loaded.statistic);
  // A save also refreshes the record in memory, so the next save starts from the values just
  // written and not from those read at start-up.
  EXPECT_EQ(saved, GameDataStorageManager::LoadedGameProgressData);
  EXPECT_TRUE(Logged(LogLevel::Info, "[GameProgressStorage] Save"));

  {
    // While the lives screen and the star chest exist their values are what is saved.
    FieldSource screen([](GameProgressData& d) {
      d.lifes = std::vector<std::optional<LifeItem>>{LifeItem{"reward"}};
      d.chestStarsCount = 3;
    });
    // This save runs while the inner source is registered, on top of the three outer ones that are
    // still alive.
    GameDataStorageManager::Save();
    EXPECT_EQ(OnDisk().lifes, (std::vector<std::optional<LifeItem>>{LifeItem{"reward"}}));
    EXPECT_EQ(OnDisk().chestStarsCount, 3);
  }
  // Once they are gone, a save keeps what they last gave and asks them no more.
  GameDataStorageManager::LoadedGameProgressData.chestStarsCount = 1;
  // The star count was set to 1 by hand after the inner source went out of scope. Had that source
  // still been asked, it would have put 3 back.
  GameDataStorageManager::Save();
  EXPECT_EQ(OnDisk().chestStarsCount, 1);
  EXPECT_EQ(OnDisk().goldAmount, 777);
}

TEST_F(StorageTest, AnUnreadableFileIsKeptBesideTheFreshRecord) {
  const std::string damaged = "this is not a saved record";
  WriteFile(SavePath(), damaged);
  GameDataStorageManager::Initialize();

  EXPECT_TRUE(GameDataStorageManager::Initialized);
  EXPECT_EQ(GameDataStorageManager::LoadedGameProgressData.lifesCount, 5);
  EXPECT_TRUE(Logged(LogLevel::Warning, "does not start with a serialization header"));
  const std::vector<std::string> files = FilesInFolder();
  // An assertion, because the following lines index both names and would read past the end of a
  // shorter list.
  ASSERT_EQ(files.size(), 2u);
  // The plain name is a prefix of the kept file's name, so it always sorts first.
  EXPECT_EQ(files[0], "GameData.quorb");
  // Only the start of the name is compared, since what follows the dash varies. Searching
  // backwards from position 0 can match only at the very beginning, which makes this a prefix
  // test.
  EXPECT_EQ(files[1].rfind("GameData.quorb.unreadable-", 0), 0u) << files[1];
  EXPECT_EQ(ReadFile(folder.File(files[1])), damaged);
  EXPECT_EQ(OnDisk(), GameDataStorageManager::LoadedGameProgressData);

  // A second damaged start in the same second keeps both old files.
  WriteFile(SavePath(), "damaged again");
  // The record already loaded lives in static state, so the second start has to begin from a reset
  // manager to look at the file again.
  Restart();
  GameDataStorageManager::Initialize();
  // The fresh record plus two kept files. The second kept file needs a name of its own, or it
  // would overwrite the first.
  EXPECT_EQ(FilesInFolder().size(), 3u);
}

TEST_F(StorageTest, AHugeFileIsNotReadInButKept) {
  WriteFile(SavePath(), "");
  // One byte over the limit is the smallest size that must be refused.
  std::filesystem::resize_file(SavePath(), FileStorage::MAX_FILE_BYTES + 1);  // sparse: costs no disk
  GameDataStorageManager::Initialize();
  EXPECT_TRUE(GameDataStorageManager::Initialized);
  EXPECT_TRUE(Logged(LogLevel::Warning, "too large for a saved record"));
  EXPECT_EQ(FilesInFolder().size(), 2u);
}

TEST_F(StorageTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
  GameDataStorageManager::Initialize();
  const std::string before = ReadFile(SavePath());
  // A folder where the temporary file should go makes every write fail.
  auto* store = static_cast<FolderFileStorage*>(GameDataStorageManager::fileStorage.get());
  // The live storage now builds its paths under a folder that does not exist, while SavePath()
  // still names the original file for the comparison at the end.
  store->folder = folder.File("missing-folder");
  // The changed gold makes this a new record, so the write cannot be passed over as content the
  // file already holds.
  GameDataStorageManager::LoadedGameProgressData.goldAmount = 5;
  EXPECT_FALSE(store->WriteObject(GameDataStorageManager::LoadedGameProgressData));
  EXPECT_TRUE(Logged(LogLevel::Error, "The saved progress was not written"));
  GameDataStorageManager::Save();  // does not throw or crash either
  EXPECT_EQ(ReadFile(SavePath()), before);
}

TEST_F(StorageTest, FileStoragePathAndWipe) {
  // The path is the folder, a separator and the file name. An empty folder adds no separator, one
  // that ends in a slash gets no second one, and one without a slash gets it added.
  FolderFileStorage store("");
  EXPECT_EQ(store.FilePath(), "GameData.quorb");
  store.folder = "/data/";
  EXPECT_EQ(store.FilePath(), "/data/GameData.quorb");
  store.folder = folder.Path();
  EXPECT_EQ(store.FilePath(), SavePath());
  EXPECT_TRUE(store.WriteObject(GameProgressData{}));
  store.WipeStorage();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  store.WipeStorage();  // nothing to delete: fine
}

// Every write goes through a new file renamed over the old, so a new inode tells a write.
TEST_F(StorageTest, ARecordTheFileAlreadyHoldsIsNotWrittenAgain) {
  // Returns 0 when the file is missing, which keeps that case apart from a real inode number.
  auto inode = [&]() -> ino_t {
    struct stat st {};
    return ::stat(SavePath().c_str(), &st) == 0 ? st.st_ino : 0;
  };
  FolderFileStorage store(folder.Path());
  GameProgressData record;
  record.goldAmount = 7;
  // An assertion, because a failed first write would leave 0 as the number that everything below
  // is compared with.
  ASSERT_TRUE(store.WriteObject(record));
  const auto first = inode();
  EXPECT_TRUE(store.WriteObject(record));
  EXPECT_EQ(inode(), first) << "the same bytes again: skipped";

  record.goldAmount = 8;
  EXPECT_TRUE(store.WriteObject(record));
  // The old file still exists while its replacement is created, so the two cannot share an inode
  // number. After a deletion the number could be reused, which is why the cases below compare
  // content instead.
  EXPECT_NE(inode(), first) << "new content is written";
  EXPECT_EQ(OnDisk().goldAmount, 8);

  // Whatever happened to the file since the last write, the record is written again.
  const struct {
    const char* name;
    void (*change)(const std::string& path);
  } changes[] = {
      {"deleted", [](const std::string& path) { std::filesystem::remove(path); }},
      {"replaced by hand", [](const std::string& path) { WriteFile(path, "someone else's bytes"); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    // Brings the file and what the store remembers of it into step before the change. Each row
    // then starts from a record that would be skipped if nobody had touched the file.
    ASSERT_TRUE(store.WriteObject(record));
    c.change(SavePath());
    EXPECT_TRUE(store.WriteObject(record));
    EXPECT_EQ(OnDisk().goldAmount, 8);
  }
  // A wipe must also discard what the store remembers of its last write, or this unchanged record
  // would be skipped and no file would exist.
  store.WipeStorage();
  EXPECT_TRUE(store.WriteObject(record));
  EXPECT_EQ(OnDisk().goldAmount, 8) << "written again after a wipe";

  // A record read in is known too: saving it unchanged writes nothing.
  FolderFileStorage reader(folder.Path());
  GameProgressData read;
  // This store has written nothing itself, so only what it learned from reading can let it skip
  // the following write.
  ASSERT_TRUE(reader.ReadObject(read));
  const auto beforeSave = inode();
  EXPECT_TRUE(reader.WriteObject(read));
  EXPECT_EQ(inode(), beforeSave);
}

TEST_F(StorageTest, EmptyStorageIsNeverAvailable) {
  EmptyStorage store;
  EXPECT_FALSE(store.IsAvailable());
  GameProgressData content;
  // A value other than the default, so the comparison after the read shows that a failed read
  // resets the caller's record instead of leaving it alone.
  content.goldAmount = 4;
  EXPECT_FALSE(store.ReadObject(content));
  EXPECT_EQ(content, GameProgressData{});
  EXPECT_FALSE(store.WriteObject(content));
  EXPECT_TRUE(Logged(LogLevel::Warning, "Trying to read a data via the <b>EmptyStorage</b> implementation!"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "Trying to write a data via the <b>EmptyStorage</b> implementation!"));
}

TEST_F(StorageTest, AppStartsAreCounted) {
  using Value = GameStatisticsManager::StatisticValue;
  {
    // First run: counted while loading, written at the first change to Loading.
    GameDataStorageManager::Initialize();
    // Built after Initialize(), because it takes its counters from the loaded record and adds this
    // start to them.
    GameStatisticsManager statistics;
    EXPECT_EQ(statistics.GetStatisticValue(Value::Session), 1);
    // The new count is in memory only at this point. Counting a start does not write the file by
    // itself.
    EXPECT_EQ(OnDisk().statistic->count("Session"), 0u);
    GameManager::SetCurrGameState(GameState::LevelStarting);  // no save
    EXPECT_EQ(OnDisk().statistic->count("Session"), 0u);
    GameManager::SetCurrGameState(GameState::Loading);
    EXPECT_EQ(OnDisk().statistic->at("Session"), 1);
    GameManager::SetCurrGameState(GameState::Menu);  // the play field's state is static: as it was
  }
  // Second run reads 1 and counts 2.
  Restart();
  GameDataStorageManager::Initialize();
  GameStatisticsManager statistics;
  // The first run left 1 in the file, and building the manager adds one to it.
  EXPECT_EQ(statistics.GetStatisticValue(Value::Session), 2);
  // With true as the last argument the sum is in the file straight away: 2 from this run's start
  // plus 3 gives 5, with no state change or explicit save between.
  statistics.AddStatisticValue(Value::Session, 3, true);
  EXPECT_EQ(OnDisk().statistic->at("Session"), 5);
}

TEST_F(StorageTest, ARecordWithoutCountersStartsFromNone) {
  WriteFile(SavePath(), ReadFile(FixturePath("nulls.quorb")));
  GameDataStorageManager::Initialize();
  GameStatisticsManager statistics;
  // This record has no counter map at all. The manager has to begin with an empty one, so the
  // current start is its only entry.
  EXPECT_EQ(statistics.Statistics, (std::map<std::string, std::int32_t>{{"Session", 1}}));
  GameDataStorageManager::Save();
  // An empty optional never equals a map, so this also shows that the save created the missing
  // map.
  EXPECT_EQ(OnDisk().statistic, statistics.Statistics);
}

}  // namespace
}  // namespace quorb

namespace quorb {
namespace {

// Values no game could have written (a flipped byte, a hand edit) are brought within what the
// game can produce when the record loads, with a warning naming the field, and are never saved.
TEST_F(StorageTest, ValuesOutsideWhatTheGameProducesAreClampedOnLoadAndNeverSaved) {
  // Each row damages one field, states what must remain and names part of the expected warning.
  // Numbers move to the nearest limit, so 252 lives become 5 and -3 become 0. An impossible moment
  // becomes zero and an unknown mode becomes NewOrder, since neither has a nearest sensible value.
  const struct {
    const char* name;
    void (*spoil)(GameProgressData&);
    bool (*kept)(const GameProgressData&);
    const char* warning;
  } cases[] = {
      {"lives 252", [](GameProgressData& d) { d.lifesCount = 252; },
       [](const GameProgressData& d) { return d.lifesCount == 5; }, "lifesCount 252 is outside 0…5; 5 is kept"},
      {"negative lives", [](GameProgressData& d) { d.lifesCount = -3; },
       [](const GameProgressData& d) { return d.lifesCount == 0; }, "lifesCount -3 is outside 0…5; 0 is kept"},
      {"game mode 255", [](GameProgressData& d) { d.currentGameMode = static_cast<GameMode>(255); },
       [](const GameProgressData& d) { return d.currentGameMode == GameMode::NewOrder; },
       "currentGameMode 255 is no game mode; NewOrder is kept"},
      {"negative gold", [](GameProgressData& d) { d.goldAmount = -16777216; },
       [](const GameProgressData& d) { return d.goldAmount == 0; }, "goldAmount -16777216 is outside 0 or more"},
      {"a countdown before year 1", [](GameProgressData& d) { d.lifesCooldown = platform::TimeSpan::FromTicks(-1); },
       [](const GameProgressData& d) { return d.lifesCooldown == platform::TimeSpan::Zero(); },
       "lifesCooldown -1 is no moment; none (0) is kept"},
      {"unlimited lives past year 9999",
       [](GameProgressData& d) { d.lifesInfinityCooldown = platform::TimeSpan::FromTicks(INT64_MAX); },
       [](const GameProgressData& d) { return d.lifesInfinityCooldown == platform::TimeSpan::Zero(); },
       "lifesInfinityCooldown 9223372036854775807 is no moment"},
      {"more free mode switches than there are", [](GameProgressData& d) { d.freeGameModeSwitch = 200; },
       [](const GameProgressData& d) { return d.freeGameModeSwitch == 2; }, "freeGameModeSwitch 200 is outside 0…2"},
      {"a negative level", [](GameProgressData& d) { d.lastPlayedLevelClassic = -7; },
       [](const GameProgressData& d) { return d.lastPlayedLevelClassic == 0; },
       "lastPlayedLevelClassic -7 is outside 0…100000"},
      {"a negative bonus stock", [](GameProgressData& d) { (*d.permanentInventory)[BonusType::Bomb] = -4; },
       [](const GameProgressData& d) { return d.permanentInventory->at(BonusType::Bomb) == 0; },
       "permanentInventory: 1 counts outside 0 or more"},
      {"a negative statistic", [](GameProgressData& d) { (*d.statistic)["Session"] = -1; },
       [](const GameProgressData& d) { return d.statistic->at("Session") == 0; }, "statistic: 1 counts outside"},
      {"more stored lives than kept", [](GameProgressData& d) { d.lifes->resize(5000, LifeItem{"x"}); },
       [](const GameProgressData& d) { return d.lifes->size() == GameProgressLimits::MAX_STORED_LIVES; },
       "lifes: 5000 stored lives, more than the 1000 kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    log.clear();
    // The damaging functions dereference the bonus map, the statistics and the stored lives, so
    // the starting fixture must have all three present.
    GameProgressData stored = *NrbfReader::Read(ReadFile(FixturePath("fresh.quorb")));
    // The running version keeps the upgrade out of the way, so a changed level or mode can come
    // only from the limits.
    stored.appVersion = platform::AppInfo::Version();
    c.spoil(stored);
    WriteFile(SavePath(), NrbfWriter::Write(stored));
    GameDataStorageManager::Initialize();
    EXPECT_TRUE(c.kept(GameDataStorageManager::LoadedGameProgressData));
    EXPECT_TRUE(Logged(LogLevel::Warning, c.warning));
    // A manager that held the value anyway does not get it into the file.
    c.spoil(GameDataStorageManager::LoadedGameProgressData);
    // Saving applies the limits a second time, independently of loading. The bad value was put
    // back into memory just before this call.
    GameDataStorageManager::Save();
    EXPECT_TRUE(c.kept(OnDisk()));
  }
}

// Every single-byte change of a real record either fails to load (and the game starts afresh)
// or loads within the limits above.
TEST(GameProgressLimits, EveryByteFlipOfARecordLoadsWithinTheLimitsOrNotAtAll) {
  const std::string bytes = ReadFile(FixturePath("filled.quorb"));
  int loaded = 0;
  // Three changed copies are parsed for each byte, so the running time grows with the square of
  // the fixture's size.
  for (size_t i = 0; i < bytes.size(); ++i)
    for (const unsigned char flip : {0x01, 0x80, 0xFF}) {
      std::string changed = bytes;
      // The byte is made unsigned first because char may be signed. The three masks turn the
      // lowest bit, the highest bit and all bits, so a byte of 5 becomes 4, 133 or 250.
      changed[i] = static_cast<char>(static_cast<unsigned char>(changed[i]) ^ flip);
      std::optional<GameProgressData> d = NrbfReader::Read(changed);
      // Refusing the record is an accepted outcome, since the game then starts afresh. Only
      // records that still parse have limits to check.
      if (!d) continue;
      ++loaded;
      GameProgressLimits::Clamp(*d);
      // One pass must be enough. The copy is clamped again and has to report nothing, while the
      // checks below look at the result of the first pass.
      GameProgressData again = *d;
      EXPECT_TRUE(GameProgressLimits::Clamp(again).empty()) << "byte " << i << " ^ " << int{flip};
      EXPECT_TRUE(d->lifesCount >= 0 && d->lifesCount <= LifesManager::MAX_LIFES);
      EXPECT_TRUE(d->currentGameMode == GameMode::NewOrder || d->currentGameMode == GameMode::Classic);
      EXPECT_GE(d->goldAmount, 0);
    }
  // Without this the test would pass even if every changed record were refused and no limit had
  // been checked.
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace quorb

namespace quorb {
namespace {

// A named pipe in place of the save would block the start for ever, a link to /dev/zero would
// read until memory ran out: both are refused at once, kept aside, and the game starts afresh.
TEST_F(StorageTest, APipeOrADeviceInPlaceOfTheSaveIsKeptAsideAndTheGameStartsAfresh) {
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "a named pipe" : "a link to /dev/zero");
    Restart();
    // The previous round left a fresh record and the file kept aside. Both must go, or the name
    // would be taken and the count at the end would be wrong. A link is removed itself, not
    // followed.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    if (pipe)
      ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
    else
      std::filesystem::create_symlink("/dev/zero", SavePath());
    GameDataStorageManager::Initialize();
    EXPECT_TRUE(GameDataStorageManager::Initialized);
    EXPECT_TRUE(Logged(LogLevel::Warning, "not a regular file"));
    // Reading here relies on the start having put a regular file at this path. With the pipe still
    // in place this read would wait as well.
    EXPECT_EQ(OnDisk().lifesCount, 5) << "a fresh record";
    EXPECT_EQ(FilesInFolder().size(), 2u) << "the odd file is kept beside it";
  }
}

}  // namespace
}  // namespace quorb
