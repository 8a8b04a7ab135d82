// Offscreen rendering of a play field like the game's: 400 lit balls on two tube tracks at
// 540×960, on whatever GL the machine has (llvmpipe on a machine without a GPU).
//
// Counters: fps (whole frames, GPU work included through glFinish); render_cpu_ms (CPU time
// of the thread inside OnRender, GL calls included: a software driver shades vertices and bins
// triangles there); build_cpu_ms (the renderer's own code within it: gathering, sorting,
// filling instance and vertex buffers); gpu_wait_ms (glFinish after it: rasterising);
// allocs_per_frame (steady state).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/GlLibrary.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiDrawList.h"
#include "platform/window/OffscreenTarget.h"
#include "support/AllocationCounter.h"

namespace {

using namespace quorb::platform;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBalls = 400;

// A serpentine through the play area (x −6…6, y −8…12), one per track, offset in depth.
std::vector<Vec3> TrackPath(int track) {
  std::vector<Vec3> path;
  const float z = track * 1.5f;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000;
    const float y = 11 - t * 19 + (track ? 0.8f : 0);
    path.push_back({std::sin(t * 10 * Mathf::PI) * 5.5f, y, z});
  }
  return path;
}

struct Scene {
  std::vector<Transform*> balls;
  std::vector<Vec3> basePositions;
  Material colours[5] = {Material("red"), Material("green"), Material("blue"), Material("yellow"), Material("magenta")};
  MeshData ballMesh;
  UiDrawList hud;
};

struct TubeShape {
  size_t pointStep;  // a ring every this many path points (0.13 units apart)
  int sides;
};
constexpr TubeShape kFineTube{2, 12};   // the tube mesh's defaults: rings 0.25 apart, 12 sides
constexpr TubeShape kLightTube{4, 8};   // rings 0.5 apart, 8 sides: a third of the triangles

void Build(Scene& s, bool meshBalls, bool withHud, bool withBalls, bool withTubes, TubeShape shape) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 1.875f, -20});
  cam->AddComponent<Camera>()->backgroundColor = {0.08f, 0.1f, 0.16f, 1};
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetRotation(Quat::Euler(40, -25, 0));
  Light* l = sun->AddComponent<Light>();
  l->type = Light::Type::Directional;
  GameObject* orb = GameObject::Create("Orb light");
  orb->transform()->SetPosition({0, -9, -2});
  orb->AddComponent<Light>()->range = 8;

  const Color palette[5] = {Color::Red(), Color::Green(), Color::Blue(), Color::Yellow(), Color::Magenta()};
  for (int i = 0; i < 5; ++i) s.colours[i].SetColor(palette[i]);
  if (meshBalls) MeshBuilder::Sphere(s.ballMesh, 12, 8);
  for (int track = 0; track < 2; ++track) {
    const std::vector<Vec3> path = TrackPath(track);
    GameObject* tube = GameObject::Create("Tube");
    tube->SetActive(withTubes);
    std::vector<Vec3> rings;
    for (size_t i = 0; i < path.size(); i += shape.pointStep) rings.push_back(path[i]);
    MeshBuilder::Tube(tube->AddComponent<MeshFilter>()->mesh, rings, 0.25f, shape.sides);
    tube->AddComponent<MeshRenderer>()->material()->SetColor({0.45f, 0.35f, 0.25f, 1});
    // Balls of diameter 0.6 touching along the track, as in a chain.
    size_t at = 0;
    float walked = 0;
    for (int b = 0; withBalls && b < kBalls / 2; ++b) {
      while (at + 1 < path.size() && walked < 0.6f) walked += Vec3::Distance(path[at], path[at + 1]), ++at;
      walked = 0;
      GameObject* ball = GameObject::Create("Ball");
      const Vec3 p = path[at] + Vec3{0, 0, -0.4f};
      ball->transform()->SetPosition(p);
      ball->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
      auto* r = ball->AddComponent<MeshRenderer>();
      if (meshBalls) r->SetMesh(&s.ballMesh);
      else r->SetMesh(BuiltinMesh::Sphere);
      r->SetSharedMaterial(&s.colours[(b * 7 + track) % 5]);
      s.balls.push_back(ball->transform());
      s.basePositions.push_back(p);
    }
  }
  if (withHud) {
    for (int i = 0; i < 20; ++i) {
      UiDrawCommand rect;
      rect.rect = {static_cast<float>(i % 5) * 100 + 20, static_cast<float>(i / 5) * 40 + 10, 90, 30};
      rect.color = {0.2f, 0.2f, 0.3f, 0.8f};
      s.hud.commands.push_back(rect);
    }
    for (int i = 0; i < 10; ++i) {
      UiDrawCommand text;
      text.kind = UiDrawCommand::Kind::Text;
      text.rect = {0, 200 + static_cast<float>(i) * 40, 540, 40};
      text.lines = {"Score 123456 · Уровень 12"};
      text.fontSize = 28;
      s.hud.commands.push_back(text);
    }
  }
}

void RunScene(benchmark::State& state, const char* name, bool meshBalls, bool withHud, bool withBalls = true,
              bool withTubes = true, TubeShape shape = kFineTube) {
  std::string error;
  auto target = OffscreenTarget::Create(540, 960, &error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  double cpuMs = 0, buildMs = 0, waitMs = 0;
  std::uint64_t allocs = 0;
  std::uint32_t triangles = 0, draws = 0;
  {
    RenderSystem render;
    if (!render.Init(&error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    Scene s;
    Engine engine;
    Build(s, meshBalls, withHud, withBalls, withTubes, shape);
    render.SetSurface(target.get());
    if (withHud) render.SetUiDrawList(&s.hud);
    engine.AddSystem(&render);
    float t = 0;
    auto frame = [&] {
      // The chains creep along, as in play: every transform changes every frame.
      t += kFrame;
      for (size_t i = 0; i < s.balls.size(); ++i)
        s.balls[i]->SetPosition(s.basePositions[i] + Vec3{std::sin(t + static_cast<float>(i)) * 0.05f, 0, 0});
      engine.Frame(kFrame);
      const auto before = std::chrono::steady_clock::now();
      glFinish();
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    };
    for (int i = 0; i < 5; ++i) frame();
    const auto allocsBefore = quorb::bench::AllocationCount();
    for (auto _ : state) {
      waitMs += frame();
      cpuMs += render.stats().cpuMilliseconds;
      buildMs += render.stats().buildMilliseconds;
    }
    allocs = quorb::bench::AllocationCount() - allocsBefore;
    triangles = render.stats().triangles;
    // QUORB_RENDER_BENCH_PNG=dir keeps a picture of each scene, to see what was measured.
    if (const char* dir = std::getenv("QUORB_RENDER_BENCH_PNG"))
      target->WritePng(std::string(dir) + "/" + name + ".png", nullptr);
    draws = render.stats().drawCalls;
    engine.RemoveSystem(&render);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["render_cpu_ms"] = cpuMs / frames;
  state.counters["build_cpu_ms"] = buildMs / frames;
  state.counters["gpu_wait_ms"] = waitMs / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
  state.counters["triangles"] = triangles;
  state.counters["draw_calls"] = draws;
}

// The game's way: balls as instanced sphere impostors (two triangles each).
void BM_Render_400BallsTwoTubes(benchmark::State& state) { RunScene(state, "balls", false, false); }
BENCHMARK(BM_Render_400BallsTwoTubes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same with coarser tubes (rings 0.5 apart, 8 sides): software rasterisers pay per triangle.
void BM_Render_400BallsTwoLightTubes(benchmark::State& state) {
  RunScene(state, "balls-light-tubes", false, false, true, true, kLightTube);
}
BENCHMARK(BM_Render_400BallsTwoLightTubes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same with a HUD of 20 panels and 10 lines of text over it.
void BM_Render_400BallsTwoTubesAndHud(benchmark::State& state) { RunScene(state, "balls-hud", false, true); }
BENCHMARK(BM_Render_400BallsTwoTubesAndHud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// For comparison: balls as instanced 168-triangle sphere meshes.
void BM_Render_400MeshBallsTwoTubes(benchmark::State& state) { RunScene(state, "mesh-balls", true, false); }
BENCHMARK(BM_Render_400MeshBallsTwoTubes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The floor: clearing and presenting an empty picture.
void BM_Render_EmptyFrame(benchmark::State& state) { RunScene(state, "empty", false, false, false, false); }
BENCHMARK(BM_Render_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The parts alone: the balls without tracks, the tracks without balls.
void BM_Render_400BallsOnly(benchmark::State& state) { RunScene(state, "balls-only", false, false, true, false); }
BENCHMARK(BM_Render_400BallsOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
void BM_Render_TwoTubesOnly(benchmark::State& state) { RunScene(state, "tubes-only", false, false, false, true); }
BENCHMARK(BM_Render_TwoTubesOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
