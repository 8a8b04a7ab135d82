// The game scene as a run builds it (the start scene, then every manager and screen at once),
// with the saved record in a temporary folder: what a player meets at the first level and
// before play begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/Runtime.h"
#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "platform/app/Assets.h"
#include "platform/random/Random.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameStatisticsManager.h"
#include "progress/NrbfReader.h"
#include "progress/ProgressTestSupport.h"
#include "shooter/ActionShoot.h"
#include "support/PlayFieldTest.h"
#include "tools/AutoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/ContentErrorScreen.h"

namespace quorb::testing {
namespace {

using S = GameState;

class GameSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  // The gun drops releases within 0.2 s of the last shot, counted from the run's start.
  static constexpr float kPastTheShotInterval = 0.5f;  // seconds

  std::vector<S> states;  // written by the state event, so before the runtime
  TempFolder folder;
  std::unique_ptr<Runtime> runtime;
  std::optional<GameStatisticsManager> statistics;  // counts the app start, as a run does
  platform::Subscription stateLog;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    platform::Screen::SetSize(540, 960);
    platform::Random::InitState(1);
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path()));
    GameDataStorageManager::Initialize();
    statistics.emplace();
    stateLog = GameManager::gameStateChanged.Subscribe([this](S, S next) { states.push_back(next); });
    AutoPlayer::enabledForRun = false;
    runtime = std::make_unique<Runtime>(platform::AudioOutput::None);
  }
  void TearDown() override {
    runtime.reset();
    stateLog = {};
    statistics.reset();
    GameDataStorageManager::ResetForTests();
  }

  // Builds the game scene as a run does, with `level` of NewOrder requested at start (none: the
  // menu), and runs until the scene stands.
  void Start(int level = 0) {
    GameScene::Register(runtime->engine());
    if (level > 0) PlayFieldSetup::RequestLevel(GameMode::NewOrder, level);
    runtime->engine().LoadScene(GameScene::START_SCENE);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance != nullptr; }, 1)) << "the game scene is built";
  }
  // Level 1's record played as level `number` of NewOrder.
  static bool Load(int number) {
    std::string error;
    const std::optional<LevelConfig> level = LevelConfig::Load(GameMode::NewOrder, 1, &error);
    const bool ok = level && PlayFieldSetup::LoadLevel(GameMode::NewOrder, number, *level, &error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      runtime->engine().Frame(kFrame);
      if (done()) return true;
    }
    return false;
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) runtime->engine().Frame(kFrame);
  }
  static bool In(S state) { return GameManager::currGameState() == state; }
  // A finger put down in the middle of the screen and lifted two frames later.
  void Tap() {
    const platform::Vec2 middle{static_cast<float>(platform::Screen::width()) / 2,
                                static_cast<float>(platform::Screen::height()) / 2};
    platform::UiSystem::Current()->InjectPointer(platform::PointerKind::Down, middle);
    runtime->engine().Frame(kFrame);
    platform::UiSystem::Current()->InjectPointer(platform::PointerKind::Up, middle);
    runtime->engine().Frame(kFrame);
  }
  std::optional<GameProgressData> OnDisk() const {
    std::string error;
    return NrbfReader::Read(ReadFile(folder.File(FileStorage::FILE_NAME)), &error);
  }
};

TEST_F(GameSceneTest, TheFirstLevelLoadsThroughLoadingAndSavesTheSession) {
  Start(1);
  ASSERT_TRUE(RunUntil([] { return In(S::LevelStarting); }, 5));
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), S::Loading) << "the screens' manager stands before the first load";
  const auto saved = OnDisk();
  ASSERT_TRUE(saved && saved->statistic);
  EXPECT_EQ(saved->statistic->count("Session") ? saved->statistic->at("Session") : 0, 1)
      << "entering Loading writes the record with this start counted";
}

// A tap before play must not start it: the intro runner would set InGame early and the level
// then wait in LevelStarting for ever. From level 4 on a tap during the intro skips it.
struct TapCase {
  const char* name;
  int level;
  S tapIn;
  int shotEvents;   // onShooted raised by the tap
  bool skipsIntro;  // in play right after the tap
};

const TapCase kTapCases[] = {
    {"InTheMenu", 1, S::Menu, 0, false},
    {"WhileLevelOneLoads", 1, S::Loading, 0, false},
    {"DuringLevelOnesIntro", 1, S::LevelStarting, 0, false},
    {"DuringLevelFoursIntro", 4, S::LevelStarting, 1, true},
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapBeforePlayTest : public GameSceneTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapBeforePlayTest, LeavesTheLevelToStartAndSpawn) {
  const TapCase& c = GetParam();
  Start();
  int shotEvents = 0;
  platform::Subscription shots = ActionShoot::onShooted.Subscribe([&] { ++shotEvents; });
  RunSeconds(kPastTheShotInterval);
  if (c.tapIn == S::Menu) Tap();
  ASSERT_TRUE(Load(c.level));
  if (c.tapIn == S::Loading) RunSeconds(kPastTheShotInterval);  // the level starts 2 s after its load
  if (c.tapIn == S::LevelStarting) {
    ASSERT_TRUE(RunUntil([] { return In(S::LevelStarting); }, 5));
  }
  if (c.tapIn != S::Menu) {
    ASSERT_EQ(GameManager::currGameState(), c.tapIn);
    Tap();
  }
  EXPECT_EQ(shotEvents, c.shotEvents);
  EXPECT_EQ(In(S::InGame), c.skipsIntro);

  ASSERT_TRUE(RunUntil([] { return In(S::InGame) && GameManager::Instance->spawnedBalls() > 0; }, 20))
      << "stuck in " << GameStateName(GameManager::currGameState());
  const auto started = std::find(states.begin(), states.end(), S::LevelStarting);
  EXPECT_LT(started, std::find(states.begin(), states.end(), S::InGame)) << "play began before the level started";
}

INSTANTIATE_TEST_SUITE_P(Moments, TapBeforePlayTest, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorb::testing

namespace quorb::testing {
namespace {

// A window whose start level was refused shows the refusal over the menu, and the play field
// stays in the menu; nothing else of the scene changes.
TEST_F(GameSceneTest, ARefusedStartLevelIsShownOverTheMenu) {
  const std::string refusal = "levels/NewOrder/1.json: field 'ballCount': 2147483647 is outside 1…1000";
  GameScene::Register(runtime->engine());
  GameScene::ShowContentError(runtime->engine(), refusal);
  runtime->engine().LoadScene(GameScene::START_SCENE);
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance != nullptr; }, 1));
  RunSeconds(0.5f);
  const platform::GameObject* detail = runtime->engine().ActiveScene().Find(ContentErrorScreen::DETAIL_NAME);
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->activeInHierarchy()) << "shown in the menu";
  EXPECT_EQ(detail->GetComponent<platform::Text>()->text, refusal);
  EXPECT_TRUE(In(S::Menu));
  EXPECT_EQ(PlayFieldSetup::LevelInPlay(), std::nullopt);
}

}  // namespace
}  // namespace quorb::testing
