// The local leaderboards: each of the six boards keeps its best value, in the data folder, for
// the mode in play; nothing is reported or shown while the player is not signed in; the
// leaderboard screen reads what is kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ServicesTestSupport.h"
#include "core/PlayFieldSetup.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/GamesService.h"
#include "platform/ui/Text.h"
#include "progress/GameDataStorageManager.h"
#include "services/SocialServicesManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/LeaderboardScreen.h"

namespace quorb::testing {
namespace {

using platform::GamesService;
using Board = ServicesSettings::Board;

// The social manager is built on the service object, so the service is declared first and
// destroyed last. Both are optionals so that a test can tear them down and build them again over
// the same file, which is how a new start is imitated.
class LeaderboardsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string path = folder.File(GamesService::FILE_NAME);
  std::optional<GamesService> service{std::in_place, path};
  std::optional<SocialServicesManager> social{std::in_place, *service, ServicesSettings{}};

  // The progress data is static and shared by all tests, so it is reset on both sides. In its
  // default state reports go to the NewOrder boards, which most tests here read.
  void SetUp() override { GameDataStorageManager::LoadedGameProgressData = {}; }
  void TearDown() override { GameDataStorageManager::LoadedGameProgressData = {}; }

  // The ids come from default settings, the same ones the social manager is given, so both sides
  // mean the same board. An empty result means that the board has no value yet, which is different
  // from a kept 0.
  std::optional<std::int64_t> Best(GameMode mode, Board board) const {
    return service->Best(ServicesSettings{}.LeaderboardId(mode, board));
  }
  // The next start of the app, over the same folder.
  void Restart() {
    // The order matters: emplace destroys the old service, so the manager built on it has to go
    // first, and the new manager can be built once the new service exists.
    social.reset();
    service.emplace(path);
    social.emplace(*service, ServicesSettings{});
  }
};

TEST_F(LeaderboardsTest, EachBoardKeepsItsBestValueAcrossStarts) {
  ASSERT_TRUE(SocialServicesManager::Authenticated());
  struct Report {
    const char* name;
    Board board;
    std::int64_t value;
    std::int64_t bestAfter;
  };
  // The rows build on each other and must stay in order. The score board goes 5000, stays at 5000
  // for 4999 and for an equal 5000, then rises to 7200; the combo board keeps 12 when 3 arrives.
  const Report reports[] = {
      {"a first score", Board::Score, 5000, 5000},
      {"a lower score is no record", Board::Score, 4999, 5000},
      {"an equal score changes nothing", Board::Score, 5000, 5000},
      {"a higher score is", Board::Score, 7200, 7200},
      {"combos count apart", Board::Combo, 12, 12},
      {"a lower combo", Board::Combo, 3, 12},
      {"the furthest level", Board::Level, 4, 4},
      {"an earlier level again", Board::Level, 2, 4},
  };
  for (const Report& r : reports) {
    SCOPED_TRACE(r.name);
    switch (r.board) {
      case Board::Score: SocialServicesManager::ReportTopScore(r.value); break;
      case Board::Combo: SocialServicesManager::ReportTopCombo(r.value); break;
      case Board::Level: SocialServicesManager::ReportTopLevel(r.value); break;
    }
    EXPECT_EQ(Best(GameMode::NewOrder, r.board), r.bestAfter);
  }
  EXPECT_EQ(Best(GameMode::Classic, Board::Score), std::nullopt) << "the other mode's boards are untouched";
  Restart();
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Score), 7200);
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Combo), 12);
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Level), 4);
}

TEST_F(LeaderboardsTest, ALevelResultKeepsOnlyTheBoardsItBeatsAndAWrongIdSparesTheOthers) {
  SocialServicesManager::ReportTopCombo(30);
  // The combo of 30 is already there, so this single call has to raise the score and level boards
  // while leaving the combo board alone.
  SocialServicesManager::ReportLevelResult(5000, 12, 3);
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Score), 5000);
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Combo), 30) << "a lower combo is no record";
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Level), 3);

  // The bad id stands first on purpose: the call returns false, yet the entry after it must still
  // be kept. The restart below then shows that the bad entry did not spoil the file for the next
  // load.
  const GamesService::Score scores[] = {{7, "../elsewhere"}, {8, "board_b"}};
  EXPECT_FALSE(service->ReportScores(scores));
  EXPECT_EQ(service->Best("board_b"), 8);
  Restart();
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Score), 5000);
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Level), 3);
  EXPECT_EQ(service->Best("board_b"), 8);
}

TEST_F(LeaderboardsTest, ReportsGoToTheBoardsOfTheCurrentMode) {
  GameDataStorageManager::LoadedGameProgressData.currentGameMode = GameMode::Classic;
  SocialServicesManager::ReportTopScore(900);
  EXPECT_EQ(Best(GameMode::Classic, Board::Score), 900);
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Score), std::nullopt);
}

TEST_F(LeaderboardsTest, WithoutASignInNothingIsReportedOrShown) {
  social.reset();
  // An ordinary file takes the place of a folder, so no path below it can be created and the
  // service has nowhere to keep its record. That is what leaves the player not signed in.
  folder.Write("not-a-folder", "");
  LogCapture log;
  service.emplace(folder.File("not-a-folder/" + std::string(GamesService::FILE_NAME)));  // cannot be kept
  social.emplace(*service, ServicesSettings{});
  EXPECT_FALSE(SocialServicesManager::Authenticated());
  int shown = 0;
  auto sub = GamesService::LeaderboardsRequested.Subscribe([&shown] { ++shown; });
  SocialServicesManager::ShowLeaderboard();
  SocialServicesManager::ReportTopScore(100);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(Best(GameMode::NewOrder, Board::Score), std::nullopt);
}

TEST_F(LeaderboardsTest, ADamagedRecordIsMovedAsideNotTrusted) {
  struct Case {
    const char* name;
    const char* content;
  };
  // The first text breaks off in the middle of the JSON; the other three parse but hold something
  // a record may not. The last number is 2^64 - 1, well over the signed 64-bit limit of
  // 9223372036854775807.
  const Case cases[] = {
      {"not JSON", "{\"boards\": "},
      {"a value that is text", R"({"boards": {"quorb_neworder_score": "lots"}})"},
      {"a board id with a path", R"({"boards": {"../x": 5}})"},
      {"a value beyond 64 bits", R"({"boards": {"quorb_neworder_score": 18446744073709551615}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    social.reset();
    // Each case gets a folder of its own, so a record moved aside by one case cannot meet the
    // next.
    TempFolder other;
    other.Write(GamesService::FILE_NAME, c.content);
    // The capture has to start before the service is built, because the record is read and the
    // warning given during construction.
    LogCapture log;
    service.emplace(other.File(GamesService::FILE_NAME));
    social.emplace(*service, ServicesSettings{});
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(SocialServicesManager::Authenticated()) << "a fresh record stands in";
    // A value of 10 is kept because nothing from the damaged record counts as an earlier best.
    SocialServicesManager::ReportTopScore(10);
    EXPECT_EQ(Best(GameMode::NewOrder, Board::Score), 10);
  }
}

TEST_F(LeaderboardsTest, TheScreenShowsWhatEachBoardKeepsWhenTheServiceOpensIt) {
  platform::Engine engine;
  engine.CreateScene("Game");
  platform::GameObject* holder = platform::GameObject::Create("LeaderboardScreen");
  // The holder is inactive while the panel and the texts are wired, so the screen first becomes
  // active with its fields already set.
  holder->SetActive(false);
  platform::GameObject* panel = platform::GameObject::Create("Panel");
  auto* screen = holder->AddComponent<LeaderboardScreen>();
  screen->panel = panel;
  // The first index is the mode and the second the board: row 0 is NewOrder, row 1 Classic, and
  // the columns are score, combo and level.
  for (auto& mode : screen->values)
    for (auto& value : mode) value = platform::GameObject::Create("Value")->AddComponent<platform::Text>();
  holder->SetActive(true);
  EXPECT_FALSE(panel->activeSelf()) << "closed until asked for";

  // Both reports are made in the default mode, so they land in row 0, and row 1 must still show
  // the placeholder when the screen opens.
  SocialServicesManager::ReportTopScore(16980);
  SocialServicesManager::ReportTopLevel(3);
  SocialServicesManager::ShowLeaderboard();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(screen->values[0][0]->text, "16980");
  EXPECT_EQ(screen->values[0][1]->text, LeaderboardScreen::NO_VALUE) << "no combo reported yet";
  EXPECT_EQ(screen->values[0][2]->text, "3");
  EXPECT_EQ(screen->values[1][0]->text, LeaderboardScreen::NO_VALUE);
}

}  // namespace
}  // namespace quorb::testing
