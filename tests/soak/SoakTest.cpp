// The soak: the built-in player plays every level of a game mode, one after another and then
// all of them again, in one game scene with the saved record in a temporary folder, as a long
// session would. It is built under AddressSanitizer and UndefinedBehaviorSanitizer with leak
// checks (make soak; CTest label "soak", outside the default run), so any memory fault, undefined
// behaviour or leak fails it; and the objects the game holds (the pool's spares and everything
// else alive) must not grow from one round of the levels to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/Runtime.h"
#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "levels/LevelConfig.h"
#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/random/Random.h"
#include "platform/scene/Object.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "pool/PoolManager.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameStatisticsManager.h"
#include "progress/LifesManager.h"
#include "progress/MoneyManager.h"
#include "progress/ProgressTestSupport.h"
#include "tools/AutoPlayer.h"
#include "shooter/ActionShoot.h"
#include "core/Ball.h"

namespace quorb::testing {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kRounds = 2;
constexpr int kSeeds = 10;
// A level of the shipped content ends within a minute or two of game time; ten minutes means
// it never would.
constexpr int kMaxFramesPerLevel = 10 * 60 * 60;
// After a level ends, the chests open and the souls land before the next one loads.
constexpr float kSettleSeconds = 4;
// The pool grows in pairs on demand, and a round's peak demand depends on the draws: a second
// round may hold a few more than the first, never a share of it more.
constexpr double kGrowthAllowed = 0.10;

struct SoakCase {
  GameMode mode;
  std::uint64_t seed;
};

std::string Name(const ::testing::TestParamInfo<SoakCase>& info) {
  return std::string(LevelConfig::ModeName(info.param.mode)) + "_seed" + std::to_string(info.param.seed);
}

std::vector<SoakCase> Cases() {
  std::vector<SoakCase> cases;
  for (GameMode mode : GAME_MODES)
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) cases.push_back({mode, seed});
  return cases;
}

class SoakTest : public ::testing::TestWithParam<SoakCase> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    platform::Screen::SetSize(540, 960);
    platform::Random::InitState(GetParam().seed);
    // The services as a run starts them: both settings stores, the string tables, then the saved
    // record and its managers.
    platform::SettingsStore::Instance().Open(folder.File(platform::SettingsStore::FILE_NAME));
    platform::EncryptedSettingsStore::Instance().Open(folder.File(platform::EncryptedSettingsStore::FILE_NAME),
                                                      folder.File(platform::EncryptedSettingsStore::KEY_FILE_NAME));
    LocalizationController::Initialize();
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path()));
    GameDataStorageManager::Initialize();
    lifes.emplace();
    money.emplace();
    statistics.emplace();
    AutoPlayer::enabledForRun = true;
    runtime = std::make_unique<Runtime>(platform::AudioOutput::None);
  }
  void TearDown() override {
    if (runtime) runtime->engine().ApplicationQuit();
    runtime.reset();
    AutoPlayer::enabledForRun = false;
    statistics.reset();
    money.reset();
    lifes.reset();
    GameDataStorageManager::ResetForTests();
  }

  static bool Ended() {
    const GameState s = GameManager::currGameState();
    return s == GameState::LevelComplete || s == GameState::GameOver;
  }
  bool RunUntil(bool (*done)(), int frames) {
    for (int i = 0; i < frames; ++i) {
      runtime->engine().Frame(kFrame);
      if (done()) return true;
    }
    return false;
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) runtime->engine().Frame(kFrame);
  }

  TempFolder folder;
  std::optional<LifesManager> lifes;
  std::optional<MoneyManager> money;
  std::optional<GameStatisticsManager> statistics;
  std::unique_ptr<Runtime> runtime;
};

TEST_P(SoakTest, EveryLevelPlaysCleanAndWhatTheGameHoldsStaysBounded) {
  const GameMode mode = GetParam().mode;
  const std::string folderName = "levels/" + std::string(LevelConfig::ModeName(mode));
  std::vector<int> levels;
  for (const platform::JsonAsset& asset : platform::Assets::LoadJsonFolder(folderName)) levels.push_back(std::stoi(asset.name));
  ASSERT_FALSE(levels.empty());

  GameScene::Register(runtime->engine());
  PlayFieldSetup::RequestLevel(mode, levels.front());
  runtime->engine().LoadScene(GameScene::START_SCENE);
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance != nullptr; }, 60));

  // Alive after each level of each round: every object, and the pool's spares.
  std::vector<std::vector<std::uint32_t>> alive(kRounds), spares(kRounds);
  int won = 0;
  for (int round = 0; round < kRounds; ++round)
    for (const int level : levels) {
      SCOPED_TRACE("round " + std::to_string(round + 1) + ", level " + std::to_string(level));
      std::string error;
      if (round > 0 || level != levels.front()) {
        ASSERT_TRUE(PlayFieldSetup::LoadLevel(mode, level, &error)) << error;
      }
      ASSERT_TRUE(RunUntil(Ended, kMaxFramesPerLevel)) << "the level ends; DEBUG state " << GameStateName(GameManager::currGameState()) << " spawned " << GameManager::Instance->spawnedBalls() << "/" << GameManager::Instance->levelBallsCount() << " tracks " << GameManager::Instance->tracks().size() << " t0 " << GameManager::Instance->tracks()[0]->ballsDictionaries.size() << " t1 " << (GameManager::Instance->tracks().size() > 1 ? GameManager::Instance->tracks()[1]->ballsDictionaries.size() : 0) << " shots " << ActionShoot::ShootCount << " speed " << GameManager::Instance->tracks()[1]->changedSpeed << " len " << GameManager::Instance->tracks()[1]->splineLength << " reached " << GameManager::Instance->tracks()[1]->distanceReached << " head " << GameManager::Instance->tracks()[1]->ballsDictionaries.front()->position() << " tail " << GameManager::Instance->tracks()[1]->ballsDictionaries.back()->position() << " placing " << GameManager::Instance->tracks()[1]->placingBall << " moving " << GameManager::Instance->tracks()[1]->moveBallLineRoutine.IsRunning() << " levelspeed " << GameManager::Instance->LevelSpeed << " calc " << GameManager::Instance->calculatedSpeed() << " end " << GameManager::Instance->tracks()[1]->ballsLineEndObject;
      won += GameManager::currGameState() == GameState::LevelComplete;
      RunSeconds(kSettleSeconds);
      alive[static_cast<size_t>(round)].push_back(platform::Object::LiveCount());
      const platform::GameObject* container = Pool::PoolManager::Container();
      ASSERT_NE(container, nullptr);
      spares[static_cast<size_t>(round)].push_back(static_cast<std::uint32_t>(container->transform()->childCount()));
    }
  const auto peak = [](const std::vector<std::uint32_t>& v) { return *std::max_element(v.begin(), v.end()); };
  for (int round = 1; round < kRounds; ++round) {
    EXPECT_LE(peak(alive[static_cast<size_t>(round)]), peak(alive[0]) * (1 + kGrowthAllowed))
        << "objects alive grow from round to round";
    EXPECT_LE(peak(spares[static_cast<size_t>(round)]), peak(spares[0]) * (1 + kGrowthAllowed))
        << "the pool grows from round to round";
  }
  std::string figures;
  for (int round = 0; round < kRounds; ++round)
    for (size_t i = 0; i < levels.size(); ++i)
      figures += " " + std::to_string(alive[static_cast<size_t>(round)][i]) + "/" +
                 std::to_string(spares[static_cast<size_t>(round)][i]);
  RecordProperty("alive_and_spares", figures);
  std::printf("[soak] %s seed %llu: %d of %zu levels won; alive/spares after each level:%s\n",
              std::string(LevelConfig::ModeName(mode)).c_str(), static_cast<unsigned long long>(GetParam().seed), won,
              levels.size() * kRounds, figures.c_str());
}

INSTANTIATE_TEST_SUITE_P(BothModes, SoakTest, ::testing::ValuesIn(Cases()), Name);

}  // namespace
}  // namespace quorb::testing
