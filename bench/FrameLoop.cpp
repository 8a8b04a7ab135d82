// Per-frame cost of the frame loop: idle components and waiting routines, with the heap
// allocations made per frame in steady state.
#include <benchmark/benchmark.h>

#include "platform/routines/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/AllocationCounter.h"

namespace {

using namespace quorb::platform;

// The step given to each engine.Frame call here and the unit of the Timed periods, so a game-time
// wait is a multiple of one frame.
constexpr float kFrame = 1.0f / 60.0f;

struct Idle : Component {};
struct Ticker : Component {
  int ticks = 0;
  // DoNotOptimize keeps the increment, whose result nothing reads.
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};
struct EmptyUpdate : Component {
  void Update() override {}
};

template <typename Busy>
void RunComponents(benchmark::State& state, int busyCount) {
  constexpr int kComponents = 10000;
  Engine engine;
  for (int i = 0; i < kComponents / 10; ++i) {
    GameObject* go = GameObject::Create("o");
    for (int j = 0; j < 10; ++j) {
      // i * 10 + j numbers the components 0 to 9,999, so the busy ones fill the first objects
      // whole: with busyCount 1000, objects 0 to 99 hold ten Busy each and the other 900 hold only
      // Idle.
      if (i * 10 + j < busyCount)
        go->AddComponent<Busy>();
      else
        go->AddComponent<Idle>();
    }
  }
  // Ten uncounted frames let first-time allocations happen before the count is read.
  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) engine.Frame(kFrame);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(quorb::bench::AllocationCount() - before) / frames;
  // The rate is components per second, and kInvert turns it into seconds per component: a 50 µs
  // frame gives 5e-9, printed as 5n.
  state.counters["ns_per_component"] =
      benchmark::Counter(frames * kComponents, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 10,000 components: 9,000 with no frame call-back, 1,000 with a tiny Update.
void BM_FrameLoop_IdleComponents(benchmark::State& state) { RunComponents<Ticker>(state, 1000); }
BENCHMARK(BM_FrameLoop_IdleComponents)->Unit(benchmark::kMicrosecond);

// The worst case: every one of the 10,000 overrides Update with an empty body.
void BM_FrameLoop_AllEmptyUpdates(benchmark::State& state) { RunComponents<EmptyUpdate>(state, 10000); }
BENCHMARK(BM_FrameLoop_AllEmptyUpdates)->Unit(benchmark::kMicrosecond);

// The coroutine keeps a reference to n across its waits, so the caller's int must outlive the last
// resume. The loop has no exit, which keeps the number of routines constant.
Routine EveryFrame(int& n) {
  for (;;) {
    ++n;
    co_await NextFrame{};
  }
}
Routine Timed(int& n, float period) {
  for (;;) {
    ++n;
    co_await WaitForSeconds{period};
  }
}

// 1,000 routines waiting and resuming: half every frame, half on game-time waits of 1–4 frames.
void BM_FrameLoop_Routines(benchmark::State& state) {
  constexpr int kRoutines = 1000;
  Engine engine;
  auto* host = GameObject::Create("host")->AddComponent<Idle>();
  int resumes = 0;
  for (int i = 0; i < kRoutines; ++i) {
    // Odd i leaves 1 or 3 from i % 4, so the timed periods are two or four frames: i = 5 gives 2,
    // i = 7 gives 4.
    if (i % 2 == 0)
      host->StartRoutine(EveryFrame(resumes));
    else
      host->StartRoutine(Timed(resumes, kFrame * static_cast<float>(1 + i % 4)));
  }
  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
  const auto before = quorb::bench::AllocationCount();
  // The first runs and the warm-up have already raised resumes, so only the difference belongs to
  // the measured frames.
  const int resumesBefore = resumes;
  for (auto _ : state) engine.Frame(kFrame);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(quorb::bench::AllocationCount() - before) / frames;
  state.counters["resumes_per_frame"] = static_cast<double>(resumes - resumesBefore) / frames;
  state.counters["ns_per_routine"] =
      benchmark::Counter(frames * kRoutines, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop_Routines)->Unit(benchmark::kMicrosecond);

// Starting and finishing a routine: its frame comes from the frame pool.
Routine OneStep() { co_await NextFrame{}; }
void BM_Routine_StartStop(benchmark::State& state) {
  Engine engine;
  auto* host = GameObject::Create("host")->AddComponent<Idle>();
  // A hundred uncounted rounds fill the pool first; the measured loop then runs no engine frame,
  // only the start and stop pair.
  for (int i = 0; i < 100; ++i) host->StopRoutine(host->StartRoutine(OneStep()));
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) host->StopRoutine(host->StartRoutine(OneStep()));
  state.counters["allocs_per_start"] =
      static_cast<double>(quorb::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Routine_StartStop);

}  // namespace

BENCHMARK_MAIN();
