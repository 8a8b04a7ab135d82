// Per-frame cost of the play field, and the cost of one insertion.
//
// BM_FrameStep_4Tracks250Balls: one whole engine frame with four chains of 250 touching balls
// moving along their tracks (no spawning, no shots): the frame loop's push, every ball's cursor
// and its look. Reports µs per frame and heap allocations per frame in steady state.
// BM_Insertion: one AddBall into a chain of 250 balls, run frame by frame through the flight,
// the push and the match check until the track is released.
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/AllocationCounter.h"
#include "support/PlayFieldScenario.h"

namespace {

using quorb::BallColor;
using quorb::BallConfig;
using quorb::BallType;
using quorb::GameManager;
using quorb::GameState;
using quorb::RemovalFlags;
using quorb::testing::PlayFieldScenario;

constexpr int kBallsPerChain = 250;
constexpr float kTrackLength = 5000;  // long enough that no chain reaches its end while measured
constexpr float kChainSpeed = 1;      // world units per second

// Colours that never make three in a row, so nothing is matched.
BallColor Alternating(int i) { return i % 2 ? BallColor::Red : BallColor::Blue; }

void FillChains(PlayFieldScenario& s, int tracks) {
  s.ClearChains();
  for (int t = 0; t < tracks; ++t)
    for (int i = 0; i < kBallsPerChain; ++i)
      s.PlaceBall(t, BallConfig{BallType::Common, Alternating(i)}, 400 - i * s.size());
}

std::unique_ptr<PlayFieldScenario> Field(int tracks) {
  auto s = std::make_unique<PlayFieldScenario>();
  if (!s->Load(R"({"ballCount": 10, "colors": 3})", PlayFieldScenario::StraightTracks(tracks, kTrackLength)) ||
      !s->StartPlay())
    return nullptr;
  s->Freeze();
  return s;
}

void BM_FrameStep_4Tracks250Balls(benchmark::State& state) {
  auto s = Field(4);
  if (!s) {
    state.SkipWithError("level did not start");
    return;
  }
  FillChains(*s, 4);
  s->gm().LevelSpeed = kChainSpeed;
  for (const auto& t : s->gm().tracks()) t->changedSpeed = kChainSpeed;
  s->RunFrames(10);
  const double head = s->chain(0).front()->position();

  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) s->engine.Frame(PlayFieldScenario::kFrame);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(quorb::bench::AllocationCount() - before) / frames;
  state.counters["balls"] = s->gm().GetTotalBallCount();
  if (s->chain(0).front()->position() <= head) state.SkipWithError("the chains did not move");
}
BENCHMARK(BM_FrameStep_4Tracks250Balls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Insertion(benchmark::State& state) {
  auto s = Field(1);
  if (!s) {
    state.SkipWithError("level did not start");
    return;
  }
  FillChains(*s, 1);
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
      s->engine.Frame(PlayFieldScenario::kFrame);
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
