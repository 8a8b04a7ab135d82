// Cost of one fixed physics step in a level-sized scene: 400 balls that follow their tracks
// (moved every step) and 5 projectiles flying at them, relaunched from the gun whenever they
// hit something or leave the field. Reports the heap allocations per step in steady state,
// counting Bullet's own allocator too.
#include "platform/physics/Physics.h"

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/AllocationCounter.h"

namespace {

using namespace quorb::platform;

constexpr float kStep = 0.02f;
constexpr int kTracks = 4;
constexpr int kBallsPerTrack = 100;
constexpr int kProjectiles = 5;
constexpr float kTrackRadius = 16;  // each track a circle: 100 balls one unit apart
constexpr float kChainSpeed = 3;    // units per second

// Bullet allocates through malloc, out of sight of the global operator new.
std::atomic<std::uint64_t> gBulletAllocations{0};
void* CountingAlloc(size_t size) {
  gBulletAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void PlainFree(void* p) { std::free(p); }

class Shot : public Component {
 public:
  void OnCollisionEnter(const Collision&) override { hit = true; }
  bool hit = false;
};

struct Scene {
  Scene(bool kinematicBalls, bool shotsAtBalls) : laneX(shotsAtBalls ? 0.0f : 100.0f) {
    for (int t = 0; t < kTracks; ++t)
      for (int i = 0; i < kBallsPerTrack; ++i) {
        GameObject* b = GameObject::Create("ball");
        b->AddComponent<SphereCollider>()->SetRadius(0.5f);
        if (kinematicBalls) b->AddComponent<Rigidbody>()->SetIsKinematic(true);
        balls.push_back(b->transform());
      }
    for (int i = 0; i < kProjectiles; ++i) {
      GameObject* p = GameObject::Create("projectile");
      p->AddComponent<SphereCollider>()->SetRadius(0.5f);
      auto* rb = p->AddComponent<Rigidbody>();
      rb->SetUseGravity(false);
      shots[static_cast<size_t>(i)] = {p->transform(), rb, p->AddComponent<Shot>()};
      Launch(shots[static_cast<size_t>(i)]);
    }
    MoveBalls();
  }

  struct Projectile {
    Transform* transform;
    Rigidbody* body;
    Shot* shot;
  };

  void MoveBalls() {
    time += kStep;
    const std::array<Vec3, kTracks> centres{{{-8, 8, 0}, {8, 8, 0}, {-8, 24, 0}, {8, 24, 0}}};
    for (int t = 0; t < kTracks; ++t)
      for (int i = 0; i < kBallsPerTrack; ++i) {
        const float angle = (time * kChainSpeed + static_cast<float>(i)) / kTrackRadius + static_cast<float>(t);
        balls[static_cast<size_t>(t * kBallsPerTrack + i)]->SetPosition(
            centres[static_cast<size_t>(t)] + Vec3{std::cos(angle), std::sin(angle), 0} * kTrackRadius);
      }
  }

  void Launch(Projectile& p) {
    p.transform->SetPosition({laneX + aim(random), -10, 0});
    p.body->SetVelocity({0, speed(random), 0});
    p.shot->hit = false;
  }

  void Step(PhysicsSystem& physics) {
    MoveBalls();
    for (Projectile& p : shots)
      if (p.shot->hit || p.transform->position().y > 45) Launch(p);
    physics.OnPhysicsStep(kStep);
    physics.OnAfterFixedUpdate();
  }

  std::vector<Transform*> balls;
  std::array<Projectile, kProjectiles> shots{};
  std::mt19937 random{7};
  std::uniform_real_distribution<float> aim{-6, 6}, speed{100, 200};
  float time = 0;
  float laneX;  // where the gun stands: under the balls, or far from them
};

// First argument 0: the balls are body-less colliders (as in play); 1: kinematic bodies.
// Second argument 1: the shots fly into the balls (each hits one about every step, the worst
// case); 0: they fly where there are no balls (the cost of keeping the balls in step).
void BM_Physics_Step_400Balls(benchmark::State& state) {
  btAlignedAllocSetCustom(CountingAlloc, PlainFree);
  int hits = 0;
  {
    Engine engine;
    PhysicsSystem physics{engine};
    Scene scene(state.range(0) != 0, state.range(1) != 0);
    for (int i = 0; i < 3000; ++i) scene.Step(physics);  // warm the pools and pair caches
    const auto heapBefore = quorb::bench::AllocationCount();
    const auto bulletBefore = gBulletAllocations.load();
    for (auto _ : state) {
      scene.Step(physics);
      for (const auto& p : scene.shots) hits += p.shot->hit;
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(quorb::bench::AllocationCount() - heapBefore) / steps;
    state.counters["bullet_allocs_per_step"] = static_cast<double>(gBulletAllocations.load() - bulletBefore) / steps;
    state.counters["hits_per_step"] = hits / steps;
    state.counters["bullet_objects"] = physics.ObjectCount();
  }
  btAlignedAllocSetCustom(std::malloc, PlainFree);
}
BENCHMARK(BM_Physics_Step_400Balls)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMicrosecond);

// The bomb's query: the colliders within 2.5 units of a point among the 400 balls.
void BM_Physics_OverlapSphere(benchmark::State& state) {
  Engine engine;
  PhysicsSystem physics{engine};
  Scene scene(false, false);
  scene.Step(physics);
  std::array<Collider*, 64> found{};
  int total = 0;
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) total += physics.OverlapSphere({-8, 24 - kTrackRadius, 0}, 2.5f, found, ~0, true);
  state.counters["allocs_per_query"] =
      static_cast<double>(quorb::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["found"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Physics_OverlapSphere)->Unit(benchmark::kMicrosecond);

// The aim line's query every frame: a sphere of radius 0.5 swept 80 units up from the gun,
// and the projectile's short look-ahead ray.
void BM_Physics_AimQueries(benchmark::State& state) {
  Engine engine;
  PhysicsSystem physics{engine};
  Scene scene(false, false);
  scene.Step(physics);
  RaycastHit hit;
  int hits = 0;
  const auto before = quorb::bench::AllocationCount();
  for (auto _ : state) {
    hits += physics.SphereCast({1.5f, -10, 0}, 0.5f, {0, 1, 0}, &hit, 80, ~0, false);
    hits += physics.Raycast({1.5f, -10, 0}, {0, 1, 0}, &hit, 0.5f, ~0, false);
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(quorb::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["hits"] = hits / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Physics_AimQueries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
