// Cost of the spline queries made every frame (placing a ball's cursor, projecting a shot,
// rebuilding a moving tube segment) on a 200-point track, with heap allocations per call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TrackProjector.h"
#include "platform/spline/TrackSpline.h"
#include "platform/spline/TubeMesh.h"
#include "support/AllocationCounter.h"

namespace {

using namespace quorb::platform;

constexpr int kTrackPoints = 200;
constexpr int kProbes = 1024;  // a power of two

// A long narrowing coil running towards the viewer, eight points per turn, turns two units
// apart in depth.
std::vector<Vec3> LongTrack() {
  std::vector<Vec3> points;
  for (int i = 0; i < kTrackPoints; ++i) {
    const double a = i * 3.14159265358979323846 / 4;
    const double r = 12 - 0.03 * i;
    points.push_back({static_cast<float>(std::cos(a) * r), static_cast<float>(std::sin(a) * r),
                      static_cast<float>(30 - 0.25 * i)});
  }
  return points;
}

// Repeatable values in [lo, hi).
std::vector<double> Spread(double lo, double hi) {
  std::vector<double> out;
  std::uint32_t s = 12345;
  for (int i = 0; i < kProbes; ++i) {
    s = s * 1664525u + 1013904223u;
    out.push_back(lo + (hi - lo) * (s >> 8) / double(1u << 24));
  }
  return out;
}

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs_per_call"] =
      static_cast<double>(quorb::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

// A ball's cursor moved to a new distance, some behind the start or past the end.
void BM_PathCursor_SetDistance(benchmark::State& state) {
  Engine engine;
  TrackSpline* track = GameObject::Create("track")->AddComponent<TrackSpline>();
  track->SetPoints(LongTrack());
  PathCursor* cursor = GameObject::Create("ball")->AddComponent<PathCursor>();
  cursor->SetTrack(track);
  const std::vector<double> distances = Spread(-5, track->length() + 5);
  for (double d : distances) cursor->SetDistance(d);
  std::size_t i = 0;
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) {
    cursor->SetDistance(distances[i++ & (kProbes - 1)]);
    benchmark::DoNotOptimize(cursor->percent());
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_PathCursor_SetDistance);

// A projector riding with a shot, projected from points near the track.
void BM_TrackProjector_Project(benchmark::State& state) {
  Engine engine;
  TrackSpline* track = GameObject::Create("track")->AddComponent<TrackSpline>();
  track->SetPoints(LongTrack());
  TrackProjector* projector = GameObject::Create("projector")->AddComponent<TrackProjector>();
  projector->SetTrack(track);
  std::vector<Vec3> probes;
  for (double p : Spread(0, 1)) probes.push_back(track->Evaluate(p).position + Vec3{0.3f, -0.2f, 0.1f});
  std::size_t i = 0;
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) {
    projector->transform()->SetPosition(probes[i++ & (kProbes - 1)]);
    projector->Project();
    benchmark::DoNotOptimize(projector->distance());
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_TrackProjector_Project);

// A moving tube segment (a tenth of the track) rebuilt at a new place, as every frame.
void BM_TubeMesh_RebuildMovingSegment(benchmark::State& state) {
  Engine engine;
  TrackSpline* track = GameObject::Create("track")->AddComponent<TrackSpline>();
  track->SetPoints(LongTrack());
  TubeMesh* tube = GameObject::Create("tube")->AddComponent<TubeMesh>();
  tube->SetTrack(track);
  tube->changesOften = true;
  const std::vector<double> starts = Spread(0, 0.9);
  for (double s : starts) {
    tube->SetClipRange(s, s + 0.1);
    tube->Rebuild();
  }
  std::size_t i = 0;
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) {
    const double s = starts[i++ & (kProbes - 1)];
    tube->SetClipRange(s, s + 0.1);
    tube->Rebuild();
    benchmark::DoNotOptimize(tube->mesh().positions.data());
  }
  ReportAllocations(state, before);
  state.counters["vertices"] = static_cast<double>(tube->mesh().positions.size());
}
BENCHMARK(BM_TubeMesh_RebuildMovingSegment)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
