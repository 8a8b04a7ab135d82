// Per-frame cost of the tween system, and the heap allocations it makes in steady state:
// many running tweens, a steady stream of short tweens and delayed calls, and sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "support/AllocationCounter.h"

namespace {

using namespace quorb::platform;

constexpr float kFrame = 1.0f / 60.0f;

std::vector<Transform*> Targets(int n) {
  std::vector<Transform*> out;
  for (int i = 0; i < n; ++i) out.push_back(GameObject::Create("t")->transform());
  return out;
}

void Report(benchmark::State& state, std::uint64_t allocsBefore, const TweenSystem& tweens) {
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(quorb::bench::AllocationCount() - allocsBefore) / frames;
  state.counters["alive"] = tweens.ActiveCount();
  state.counters["ns_per_alive_tween"] = benchmark::Counter(frames * tweens.ActiveCount(),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 1,000 transform tweens running for ever (scale, move, punch mixed), updated once a frame.
void BM_Tweens_Running(benchmark::State& state) {
  constexpr int kTweens = 1000;
  Engine engine;
  TweenSystem tweens{engine};
  auto targets = Targets(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = targets[static_cast<size_t>(i)];
    switch (i % 3) {
      case 0: Tween::Scale(t, 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
      case 1: Tween::Move(t, {1, 2, 3}, 0.7f).SetLoops(-1, LoopType::Restart).SetEase(Ease::InOutSine); break;
      default: Tween::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.75f).SetLoops(-1); break;
    }
  }
  for (int i = 0; i < 10; ++i) tweens.OnTweens(kFrame, kFrame);
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) tweens.OnTweens(kFrame, kFrame);
  Report(state, before, tweens);
}
BENCHMARK(BM_Tweens_Running)->Unit(benchmark::kMicrosecond);

// Every frame 20 short tweens with a completion call-back and 5 delayed calls start; about
// 250 are alive at any time. Records and call-backs come from the pool.
void BM_Tweens_Stream(benchmark::State& state) {
  Engine engine;
  TweenSystem tweens{engine};
  auto targets = Targets(64);
  int done = 0;
  size_t next = 0;
  auto frame = [&] {
    for (int i = 0; i < 20; ++i) {
      Transform* t = targets[next++ % targets.size()];
      Tween::Scale(t, 1.5f, 0.2f).SetEase(Ease::OutElastic).OnComplete([&done] { ++done; });
    }
    for (int i = 0; i < 5; ++i) Tween::DelayedCall(0.1f, [&done] { ++done; }, true);
    tweens.OnTweens(kFrame, kFrame);
  };
  for (int i = 0; i < 120; ++i) frame();
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) frame();
  Report(state, before, tweens);
  benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_Tweens_Stream)->Unit(benchmark::kMicrosecond);

// Every frame one sequence (three tweens, an interval and a call-back) starts and runs 0.6 s.
void BM_Tweens_Sequences(benchmark::State& state) {
  Engine engine;
  TweenSystem tweens{engine};
  auto targets = Targets(64);
  int done = 0;
  size_t next = 0;
  auto frame = [&] {
    Transform* t = targets[next++ % targets.size()];
    SequenceHandle s = Tween::Sequence();
    s.Append(Tween::Scale(t, {0.9f, 1.2f, 1}, 0.05f))
        .Append(Tween::LocalMoveY(t, 60, 0.15f))
        .Join(Tween::Scale(t, {1, 0.9f, 1}, 0.15f))
        .AppendInterval(0.1f)
        .Append(Tween::PunchScale(t, {0, -0.1f, 0}, 0.3f))
        .AppendCallback([&done] { ++done; });
    tweens.OnTweens(kFrame, kFrame);
  };
  for (int i = 0; i < 240; ++i) frame();
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) frame();
  Report(state, before, tweens);
  benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_Tweens_Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
