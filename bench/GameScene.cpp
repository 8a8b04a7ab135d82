// Per-frame cost of the whole game scene in play, headless: the play field, the gun, the bonus
// manager making bonus balls and the HUD with every bonus button holding bonuses (their bubbles
// wobbling), the glow of a bonus ball, the read-outs and the camera's framing.
//
// BM_GameSceneFrame_Hud: one engine frame of level 1 of NewOrder in play, its chain held still.
// Reports µs per frame and heap allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameScene.h"
#include "app/Runtime.h"
#include "bonuses/BonusesManager.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "platform/app/Assets.h"
#include "platform/random/Random.h"
#include "platform/ui/Screen.h"
#include "support/AllocationCounter.h"
#include "tools/AutoPlayer.h"

namespace {

using quorb::BonusType;
using quorb::GameManager;
using quorb::GameState;

constexpr float kFrame = 1.0f / 60;

void BM_GameSceneFrame_Hud(benchmark::State& state) {
  std::string error;
  if (!quorb::platform::Assets::Init(QUORB_BENCH_ASSETS_DIR, "", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  quorb::platform::Screen::SetSize(540, 960);
  quorb::platform::Random::InitState(1);
  quorb::AutoPlayer::enabledForRun = false;
  auto runtime = std::make_unique<quorb::Runtime>(quorb::platform::AudioOutput::None);
  quorb::platform::Engine& engine = runtime->engine();
  quorb::GameScene::Register(engine);
  quorb::PlayFieldSetup::RequestLevel(quorb::GameMode::NewOrder, 1);
  engine.LoadScene(quorb::GameScene::START_SCENE);
  for (int i = 0; i < 600 && GameManager::currGameState() != GameState::InGame; ++i) engine.Frame(kFrame);
  if (GameManager::currGameState() != GameState::InGame) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (int i = 0; i < 120; ++i) engine.Frame(kFrame);  // the chain comes on
  GameManager& gm = *GameManager::Instance;
  gm.LevelSpeed = 0;
  for (const auto& t : gm.tracks()) t->changedSpeed = 0;
  for (BonusType t : {BonusType::Bomb, BonusType::ColorBomb, BonusType::TimePause})
    quorb::BonusesManager::AddItemToLevelInventory(t, 2);
  quorb::BonusesManager::AddItemToPermanentInventoryInventory(
      {{BonusType::Rewind, 2}, {BonusType::Laser, 2}, {BonusType::Repaint, 2}});
  gm.tracks()[0]->ballsDictionaries.front()->SetIsBonusBall(true);
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);

  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) engine.Frame(kFrame);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(quorb::bench::AllocationCount() - before) / frames;
  state.counters["balls"] = gm.GetTotalBallCount();
  engine.ApplicationQuit();
}
BENCHMARK(BM_GameSceneFrame_Hud)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
