// The built-in player in the game scene as a headless run builds it: with a fixed seed it wins
// level 1 of each game mode, firing no faster than the gun allows.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/GameScene.h"
#include "app/Runtime.h"
#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "platform/app/Assets.h"
#include "platform/random/Random.h"
#include "platform/ui/Screen.h"
#include "progress/GameDataStorageManager.h"
#include "progress/ProgressTestSupport.h"
#include "shooter/ActionShoot.h"
#include "tools/AutoPlayer.h"

namespace quorb {
namespace {

struct Outcome {
  GameState state = GameState::Menu;
  int shots = 0;
  float gameTime = 0;
  // Stays at 1e9 when fewer than two shots were fired, as there is no gap to measure then.
  float shortestGap = 1e9f;
};

// Plays one level from the start scene until it is won, lost or out of time. The seed is set
// before the runtime exists, so that whatever draws random numbers during start-up repeats too.
// `out` and `lastShot` live outside the block because the shot callback refers to them until its
// subscription ends.
Outcome Play(GameMode mode, int level, std::uint64_t seed, float maxSeconds) {
  platform::Random::InitState(seed);
  platform::Screen::SetSize(540, 960);
  Outcome out;
  float lastShot = -1;
  {
    Runtime runtime(platform::AudioOutput::None);
    platform::Engine& engine = runtime.engine();
    AutoPlayer::enabledForRun = true;
    GameScene::Register(engine);
    PlayFieldSetup::RequestLevel(mode, level);
    engine.LoadScene(GameScene::START_SCENE);
    platform::Subscription shots = ActionShoot::onShooted.Subscribe([&] {
      const float now = engine.time().time;
      // Gaps are in game time: shots at 1.0, 1.25 and 1.75 s leave 0.25. The -1 start marks that
      // no shot has come yet.
      if (lastShot >= 0) out.shortestGap = std::min(out.shortestGap, now - lastShot);
      lastShot = now;
    });
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < frames; ++i) {
      engine.Frame(1.0f / 60);
      const GameState s = GameManager::currGameState();
      if (s == GameState::LevelComplete || s == GameState::GameOver) break;
    }
    // Read while the engine still runs, before quitting can change it. After a timeout this is
    // whatever state the level was in, which fails the test's LevelComplete check.
    out.state = GameManager::currGameState();
    out.shots = ActionShoot::ShootCount;
    out.gameTime = engine.time().time;
    engine.ApplicationQuit();
  }
  AutoPlayer::enabledForRun = false;
  return out;
}

class AutoPlayerTest : public ::testing::TestWithParam<GameMode> {
 protected:
  // The start scene hands over to the game scene once the saved record is there.
  testing::TempFolder folder;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    GameDataStorageManager::ResetForTests(std::make_unique<testing::FolderFileStorage>(folder.Path()));
    GameDataStorageManager::Initialize();
  }
  // Runs before the `folder` member is destroyed, so the storage is reset while its files still
  // exist.
  void TearDown() override { GameDataStorageManager::ResetForTests(); }
};

TEST_P(AutoPlayerTest, WinsTheFirstLevelWithSeedOne) {
  const Outcome o = Play(GetParam(), 1, 1, 300);
  EXPECT_EQ(o.state, GameState::LevelComplete);
  EXPECT_GT(o.shots, 10);
  EXPECT_GT(o.shortestGap, 0.2f) << "no faster than the gun's shot limit";
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoPlayerTest, ::testing::Values(GameMode::NewOrder, GameMode::Classic),
                         [](const auto& info) {
                           // Any mode but NewOrder is named Classic, so a third mode needs a
                           // branch of its own: googletest requires unique names.
                           return info.param == GameMode::NewOrder ? std::string("NewOrder") : std::string("Classic");
                         });

}  // namespace
}  // namespace quorb
