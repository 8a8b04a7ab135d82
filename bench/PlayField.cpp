// Per-frame cost of the play field, the least a chain step can cost, a real level's frame, and
// the cost of one insertion.
//
// BM_FrameStep_4Tracks250Balls: one whole engine frame with four chains of 250 touching balls
// moving along straight two-point tracks (no spawning, no shots): the frame loop's push, every
// ball's cursor and its look. Kept for comparison with the curved case below.
// BM_FrameStep_4Curved<N>Balls: the same on four serpentine tracks shaped as the levels draw
// them, N = 250, 1,000 and 4,000 balls a chain (the cost should grow linearly).
// BM_ChainFloor_4x250: the least such a step can cost, with no engine: float distances in one
// array per chain pushed from the tail, each ball placed by interpolating a table of positions
// in equal steps. The frame step's ratio to it (measured in the same run, on the same machine)
// is the figure to watch: `frame_step / floor`. BM_ChainFloor_4x1000 and _4x4000: the same for
// the longer chains, to compare the cost per ball with.
// BM_GameFrame_Level: a real level's whole engine frame headless (play field, physics sync and
// step, shooter, UI, the built-in player; no renderer), averaged over the seeded play of
// NewOrder level 1 from its load to its end, replayed as often as the measurement needs.
// BM_Insertion: one AddBall into a chain of 250 balls, run frame by frame through the flight,
// the push and the match check until the track is released.
//
// Every case reports heap allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/Runtime.h"
#include "core/PlayFieldSetup.h"
#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "platform/spline/SplineCurve.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameStatisticsManager.h"
#include "progress/LifesManager.h"
#include "progress/LocalWallClock.h"
#include "progress/MoneyManager.h"
#include "support/AllocationCounter.h"
#include "support/PlayFieldScenario.h"
#include "support/Serpentine.h"
#include "tools/AutoPlayer.h"

namespace {

using quorb::BallColor;
using quorb::BallConfig;
using quorb::BallType;
using quorb::GameManager;
using quorb::GameState;
using quorb::RemovalFlags;
using quorb::platform::Vec3;
using quorb::testing::PlayFieldScenario;

constexpr int kTracks = 4;
constexpr int kBallsPerChain = 250;
// Straight tracks within the coordinates a level may use (LevelTemplate::MAX_COORDINATE,
// ±1,000): a chain takes about 110,000 frames to reach the end, so a longer measurement also
// times the track-end handling of every frame after that (about a tenth of such a frame).
constexpr float kTrackLength = 1900;
constexpr float kChainSpeed = 1;      // world units per second
constexpr float kBallSpacing = quorb::PlayFieldSetup::BALL_SCALE;
constexpr float kFrame = PlayFieldScenario::kFrame;
// Curved tracks are only as long as a chain and this run: a chain that has rolled it is laid
// back (untimed) by the same length, so a measurement may run any number of frames.
constexpr float kCurvedRun = 60;      // world units
constexpr float kChainTailStart = 5;  // world units from the track start

// Colours that never make three in a row, so nothing is matched.
BallColor Alternating(int i) { return i % 2 ? BallColor::Red : BallColor::Blue; }

void FillChains(PlayFieldScenario& s, int tracks, int balls, double headAt) {
  s.ClearChains();
  for (int t = 0; t < tracks; ++t)
    for (int i = 0; i < balls; ++i) s.PlaceBall(t, BallConfig{BallType::Common, Alternating(i)}, headAt - i * s.size());
}

std::string CurvedTracks(int tracks, float length) {
  nlohmann::json t;
  t["tracks"] = quorb::bench::SerpentineTracks(tracks, length);
  t["spawnPositions"] = {{{"spawnObject", "Player"}, {"position", {0, -10, 0}}}};
  t["introRunner"] = {{"delay", 2.0f}, {"speed", 20}, {"points", {{0, 5, 0}, {2, 5, 0}}}};
  return t.dump();
}

std::unique_ptr<PlayFieldScenario> Field(const std::string& tracksJson) {
  auto s = std::make_unique<PlayFieldScenario>();
  if (!s->Load(R"({"ballCount": 10, "colors": 3})", tracksJson) || !s->StartPlay()) return nullptr;
  s->Freeze();
  return s;
}

void SetChainSpeed(PlayFieldScenario& s, float speed) {
  s.gm().LevelSpeed = speed;
  for (const auto& t : s.gm().tracks()) t->changedSpeed = speed;
}

void CountPerFrame(benchmark::State& state, std::uint64_t allocationsBefore, double balls) {
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(quorb::bench::AllocationCount() - allocationsBefore) / frames;
  state.counters["balls"] = balls;
  state.counters["ns_per_ball"] =
      benchmark::Counter(frames * balls * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// [SECTION] Straight tracks

void BM_FrameStep_4Tracks250Balls(benchmark::State& state) {
  auto s = Field(PlayFieldScenario::StraightTracks(kTracks, kTrackLength));
  if (!s) {
    state.SkipWithError("level did not start");
    return;
  }
  FillChains(*s, kTracks, kBallsPerChain, 400);
  SetChainSpeed(*s, kChainSpeed);
  s->RunFrames(10);
  const double head = s->chain(0).front()->position();

  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) s->engine.Frame(kFrame);
  CountPerFrame(state, before, s->gm().GetTotalBallCount());
  if (s->chain(0).front()->position() <= head) state.SkipWithError("the chains did not move");
}
BENCHMARK(BM_FrameStep_4Tracks250Balls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// [SECTION] Curved tracks

void FrameStepCurved(benchmark::State& state, int balls) {
  const double chainLength = balls * kBallSpacing;
  auto s = Field(CurvedTracks(kTracks, static_cast<float>(chainLength + kChainTailStart + kCurvedRun + 10)));
  if (!s) {
    state.SkipWithError("level did not start");
    return;
  }
  const double headStart = kChainTailStart + chainLength;
  FillChains(*s, kTracks, balls, headStart);
  SetChainSpeed(*s, kChainSpeed);
  s->RunFrames(10);
  double rolled = 0;

  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) {
    s->engine.Frame(kFrame);
    if (s->chain(0).front()->position() > headStart + kCurvedRun) {
      state.PauseTiming();
      for (int t = 0; t < kTracks; ++t)
        for (quorb::Ball* b : s->chain(t)) b->cursor()->SetDistance(b->position() - kCurvedRun);
      rolled += kCurvedRun;
      state.ResumeTiming();
    }
  }
  CountPerFrame(state, before, s->gm().GetTotalBallCount());
  if (rolled + s->chain(0).front()->position() <= headStart) state.SkipWithError("the chains did not move");
}

void BM_FrameStep_4Curved250Balls(benchmark::State& state) { FrameStepCurved(state, 250); }
void BM_FrameStep_4Curved1000Balls(benchmark::State& state) { FrameStepCurved(state, 1000); }
void BM_FrameStep_4Curved4000Balls(benchmark::State& state) { FrameStepCurved(state, 4000); }
BENCHMARK(BM_FrameStep_4Curved250Balls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameStep_4Curved1000Balls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameStep_4Curved4000Balls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// [SECTION] The floor

// Positions along a curve in equal steps of length, and the one interpolation a ball needs.
struct PositionTable {
  std::vector<Vec3> positions;
  float stepsPerUnit = 0;

  PositionTable(const quorb::platform::SplineCurve& curve, float step) : stepsPerUnit(1 / step) {
    const int n = static_cast<int>(curve.length() / step) + 2;
    positions.resize(static_cast<size_t>(n));
    double u = 0;
    for (int i = 0; i < n; ++i) positions[static_cast<size_t>(i)] = curve.FrameAtDistance(i * step, u).position;
  }
  Vec3 At(float distance) const {
    const float x = std::clamp(distance * stepsPerUnit, 0.0f, static_cast<float>(positions.size() - 2));
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    const Vec3& a = positions[static_cast<size_t>(i)];
    const Vec3& b = positions[static_cast<size_t>(i) + 1];
    return a + (b - a) * f;
  }
};

// `Balls` a chain, a constant of the build so that every size compiles to the same kind of loop.
template <int Balls>
void ChainFloor(benchmark::State& state) {
  constexpr float kTableStep = 1.0f / 64;  // world units
  const float chainLength = Balls * kBallSpacing;
  const float headStart = kChainTailStart + chainLength;
  quorb::platform::SplineCurve curve;
  curve.Build(quorb::bench::Serpentine(headStart + kCurvedRun + 10));
  const PositionTable table(curve, kTableStep);
  struct Chain {
    std::vector<float> distances;  // head first
    std::vector<Vec3> places;
  };
  std::vector<Chain> chains(kTracks);
  for (Chain& c : chains) {
    c.places.resize(Balls);
    for (int i = 0; i < Balls; ++i) c.distances.push_back(headStart - static_cast<float>(i) * kBallSpacing);
  }
  const float step = kChainSpeed * kFrame;

  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) {
    for (Chain& c : chains) {
      float* d = c.distances.data();
      Vec3* out = c.places.data();
      int k = Balls - 1;
      float limit = d[k] += step;
      out[k] = table.At(limit);
      for (--k; k >= 0; --k) {
        limit += kBallSpacing;
        if (d[k] < limit) d[k] = limit;
        limit = d[k];
        out[k] = table.At(limit);
      }
      benchmark::DoNotOptimize(out);
    }
    benchmark::ClobberMemory();
    if (chains[0].distances[0] > headStart + kCurvedRun) {
      for (Chain& c : chains)
        for (float& d : c.distances) d -= kCurvedRun;
    }
  }
  CountPerFrame(state, before, kTracks * Balls);
}

void BM_ChainFloor_4x250(benchmark::State& state) { ChainFloor<kBallsPerChain>(state); }
// The floor of the longer chains, for the frame step's cost per ball at those lengths.
void BM_ChainFloor_4x1000(benchmark::State& state) { ChainFloor<1000>(state); }
void BM_ChainFloor_4x4000(benchmark::State& state) { ChainFloor<4000>(state); }
BENCHMARK(BM_ChainFloor_4x250)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChainFloor_4x1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChainFloor_4x4000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// [SECTION] A real level

// A fresh folder under /tmp, removed with its contents at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = "/tmp/quorb-bench-XXXXXX";
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  const std::string& Path() const { return path; }

 private:
  std::string path;
};

// What a headless run sets up before its first scene, in a data folder of its own.
class LevelRun {
 public:
  LevelRun() {
    std::string error;
    quorb::platform::Log::SetStderrLevel(quorb::platform::LogLevel::Error);
    if (!quorb::platform::DataFolder::Init(folder.Path(), &error) ||
        !quorb::platform::Assets::Init(QUORB_BENCH_ASSETS_DIR, "", &error)) {
      problem = error;
      return;
    }
    using quorb::platform::DataFolder;
    quorb::platform::SettingsStore::Instance().Open(DataFolder::File(quorb::platform::SettingsStore::FILE_NAME));
    quorb::platform::EncryptedSettingsStore::Instance().Open(
        DataFolder::File(quorb::platform::EncryptedSettingsStore::FILE_NAME),
        DataFolder::File(quorb::platform::EncryptedSettingsStore::KEY_FILE_NAME));
    quorb::platform::Random::InitState(1);
    quorb::LocalizationController::Initialize();
    quorb::GameDataStorageManager::Initialize();
    lifes.emplace(clock);
    money.emplace();
    statistics.emplace();
    runtime = std::make_unique<quorb::Runtime>(quorb::platform::AudioOutput::None);
    quorb::AutoPlayer::enabledForRun = true;
    quorb::GameScene::Register(runtime->engine());
    quorb::PlayFieldSetup::RequestLevel(quorb::GameMode::NewOrder, 1);
    runtime->engine().LoadScene(quorb::GameScene::START_SCENE);
  }
  ~LevelRun() { runtime.reset(); }

  const std::string& error() const { return problem; }
  quorb::platform::Engine& engine() { return runtime->engine(); }
  static bool Ended() {
    const GameState s = GameManager::currGameState();
    return s == GameState::LevelComplete || s == GameState::GameOver;
  }
  // The same level again, from its load.
  bool Replay() {
    quorb::platform::Random::InitState(1);
    return quorb::PlayFieldSetup::LoadLevel(quorb::GameMode::NewOrder, 1, &problem);
  }

 private:
  ScratchFolder folder;
  std::string problem;
  quorb::LocalWallClock clock;
  std::optional<quorb::LifesManager> lifes;
  std::optional<quorb::MoneyManager> money;
  std::optional<quorb::GameStatisticsManager> statistics;
  std::unique_ptr<quorb::Runtime> runtime;
};

void BM_GameFrame_Level(benchmark::State& state) {
  LevelRun run;
  if (!run.error().empty()) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  int levels = 0;
  std::int64_t measured = 0;
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) {
    run.engine().Frame(kFrame);
    ++measured;
    if (LevelRun::Ended()) {
      state.PauseTiming();
      ++levels;
      const bool again = run.Replay();
      state.ResumeTiming();
      if (!again) {
        state.SkipWithError(run.error().c_str());
        break;
      }
    }
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(quorb::bench::AllocationCount() - before) / static_cast<double>(measured);
  state.counters["levels_ended"] = levels;
}
BENCHMARK(BM_GameFrame_Level)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

// [SECTION] Insertion

void BM_Insertion(benchmark::State& state) {
  auto s = Field(PlayFieldScenario::StraightTracks(1, kTrackLength));
  if (!s) {
    state.SkipWithError("level did not start");
    return;
  }
  FillChains(*s, 1, kBallsPerChain, 400);
  int frames = 0, shots = 0;
  std::vector<quorb::Ball*> one(1);
  double addBallSeconds = 0;
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) {
    // Into the middle of the chain, Green between Red and Blue: no match, no gap.
    const float at = static_cast<float>(s->chain(0)[kBallsPerChain / 2]->position() - 0.1);
    const auto t0 = std::chrono::steady_clock::now();
    s->Shoot(0, BallColor::Green, at);
    addBallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    while (s->track(0).placingBall) {
      s->engine.Frame(kFrame);
      ++frames;
    }
    ++shots;
    state.PauseTiming();
    // Take the shot out again so every insertion meets the same chain.
    one[0] = s->track(0).newBallDict;
    s->gm().RemoveBallsLine(one, RemovalFlags::Silent);
    state.ResumeTiming();
  }
  state.counters["frames_per_insertion"] = static_cast<double>(frames) / shots;
  state.counters["addball_us"] = addBallSeconds * 1e6 / shots;
  state.counters["allocs_per_insertion"] =
      static_cast<double>(quorb::bench::AllocationCount() - before) / shots;
}
BENCHMARK(BM_Insertion)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
