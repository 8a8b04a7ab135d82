// Chapters over the shipped content (eight levels a mode, four chapters of two levels): which
// chapter a level number belongs to, what follows the current level, the picture behind the
// level, and chapter files that are refused.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "EconomyTestSupport.h"
#include "core/GameManager.h"
#include "platform/app/Assets.h"
#include "platform/render/BackgroundImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "progress/ChapterManager.h"
#include "progress/LevelManager.h"
#include "support/LogCapture.h"

namespace quorb::testing {
namespace {

using platform::GameObject;

class ChapterManagerTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last, after the engine and the level manager.
  TempFolder data;
  platform::Engine engine;
  // Optional, because it must be built after the storage has started in SetUp and must go before
  // the storage is reset in TearDown.
  std::optional<LevelManager> levels;
  ChapterManager* chapters = nullptr;
  platform::BackgroundImage* background = nullptr;

  // The order matters: assets and both settings stores first, then the game's storage over the
  // same empty folder, then the level manager, and the chapter manager last, since its current
  // chapter comes from the current level.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    platform::SettingsStore::Instance().Open(data.File("settings.json"));
    platform::EncryptedSettingsStore::Instance().Open(data.File("secure.json"), data.File("secure.key"));
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(data.Path()));
    GameDataStorageManager::Initialize();
    levels.emplace();
    engine.CreateScene("Game");
    background = GameObject::Create("Background")->AddComponent<platform::BackgroundImage>();
    GameObject* o = GameObject::Create("ChapterManager");
    // Kept inactive while it is put together, so that the list of backgrounds is already filled
    // when the object is activated below.
    o->SetActive(false);
    chapters = o->AddComponent<ChapterManager>();
    chapters->ChapterBackgrounds = {background};
    o->SetActive(true);
  }
  void TearDown() override {
    engine.DestroyAllScenes();
    levels.reset();
    // The game state is static and would otherwise carry over into the next test.
    GameManager::SetCurrGameState(GameState::Menu);
    GameDataStorageManager::ResetForTests();
  }
  // Gives 0 when no chapter is found. Chapter numbers here start at 1, so a miss shows up as a
  // plain mismatch rather than a null dereference.
  int ChapterOf(int level) const {
    const ChapterConfig* c = chapters->GetChapterForLevel(level);
    return c ? c->number : 0;
  }
};

TEST_F(ChapterManagerTest, EachLevelBelongsToTheChapterWhoseBoundsHoldIt) {
  // The cases below rest on these two counts: 40 levels over four chapters, ten levels to each.
  ASSERT_EQ(levels->levelCount(), 40);
  ASSERT_EQ(chapters->chapterConfigs.size(), 4u);
  struct Case {
    const char* name;
    int level;
    int chapter;
  };
  // Past level 40 the chapters repeat: 41 counts as level 1 and 80 as level 40. Multiples of 40
  // are the edge, since a bare remainder would turn 40 and 80 into 0, which lies in no chapter's
  // bounds.
  const Case cases[] = {
      {"the first level", 1, 1},          {"the first chapter's last", 10, 1}, {"the second chapter's first", 11, 2},
      {"the third chapter's last", 30, 3}, {"the last chapter's first", 31, 4},
      {"the last level, a multiple of the count", 40, 4}, {"the first of the second round", 41, 1},
      {"the second round's last", 80, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChapterOf(c.level), c.chapter);
  }
}

TEST_F(ChapterManagerTest, TheChapterFollowsTheCurrentLevelAndItsPictureShowsAsTheLevelLoads) {
  EXPECT_EQ(chapters->currentChapterConfig()->number, 1);
  EXPECT_EQ(background->sprite, "backgrounds/chapter_1.png") << "the menu stands on it too";
  int updates = 0;
  // Subscribed after SetUp, so the chapter set at start-up is not counted.
  platform::Subscription s = ChapterManager::onCurrentChapterUpdated.Subscribe([&](const ChapterConfig*) { ++updates; });
  // The first update: level 10 is still in chapter 1, so the event is raised although the chapter
  // stays the same.
  levels->SetCurrentLevel(10);
  // The second update: winning moves the current level to 11, the first of chapter 2, but the
  // picture waits for the Loading state.
  GameManager::SetCurrGameState(GameState::LevelComplete);  // level 10 won: level 11 is current
  EXPECT_EQ(chapters->currentChapterConfig()->number, 2);
  EXPECT_EQ(updates, 2) << "every level change sets the chapter, also to the same one";
  EXPECT_EQ(background->sprite, "backgrounds/chapter_1.png") << "the won level keeps its picture";
  GameManager::SetCurrGameState(GameState::Loading);
  EXPECT_EQ(background->sprite, "backgrounds/chapter_2.png");
  // Each mode keeps its own current level, so changing the mode alone takes the chapter from 2
  // back to 1.
  levels->SetCurrentGameMode(GameMode::Classic);  // Classic stands at level 1
  EXPECT_EQ(chapters->currentChapterConfig()->number, 1);
}

TEST(ChapterConfigTest, RefusesARecordWithOneLineNamingTheFileAndTheField) {
  struct Case {
    const char* name;
    const char* json;
    const char* message;
  };
  // The messages are fragments, matched anywhere in the error, so the text may go on after them,
  // as with the range that starts at 0. The misspelt name also leaves the real levelBackground
  // missing, yet the unknown field is what must be reported.
  const Case cases[] = {
      {"no music", R"({"number": 1, "levelBackground": "a.png", "minLevelNumber": 1, "maxLevelNumber": 2})",
       "field 'music': missing"},
      {"a picture outside its folder",
       R"({"number": 1, "levelBackground": "../../etc/a.png", "minLevelNumber": 1, "maxLevelNumber": 2, "music": "m"})",
       "field 'levelBackground': '../../etc/a.png' must be a plain name"},
      {"not a picture", R"({"number": 1, "levelBackground": "a.txt", "minLevelNumber": 1, "maxLevelNumber": 2, "music": "m"})",
       "field 'levelBackground': 'a.txt' must be a PNG file name"},
      {"bounds the wrong way round",
       R"({"number": 1, "levelBackground": "a.png", "minLevelNumber": 5, "maxLevelNumber": 2, "music": "m"})",
       "field 'maxLevelNumber': 2 is below minLevelNumber 5"},
      {"a negative bound", R"({"number": 1, "levelBackground": "a.png", "minLevelNumber": -1, "maxLevelNumber": 2, "music": "m"})",
       "field 'minLevelNumber': -1 is outside 0"},
      {"a misspelt field",
       R"({"number": 1, "levelBackround": "a.png", "minLevelNumber": 1, "maxLevelNumber": 2, "music": "m"})",
       "field 'levelBackround': unknown field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // The JSON itself is well formed in every case, so a refusal comes from the checks on the
    // fields and not from the parser.
    EXPECT_FALSE(ChapterConfig::FromJson(nlohmann::json::parse(c.json), "chapters/x.json", &error));
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(error.rfind("chapters/x.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace quorb::testing
