/*
 * Runs a particle effect on the CPU. Each frame Update hands a delta to Simulate, which advances
 * the cycle clock, emits what the rate and bursts owe, ages the particles and then checks whether
 * the play is over. Births go through EmitOne, which takes its random numbers in a fixed order.
 * Stopping only ends emission, so the play finishes in a later Simulate, once the last particle
 * has died.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/LiveList.h"
#include "platform/render/Visuals.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace quorb::platform {
namespace {

LiveList<ParticleSystem>& Live() {
  static LiveList<ParticleSystem> list;
  return list;
}

// Effects draw from their own generator: drawing from the game's seeded source would make
// the game's draws depend on which effects happen to be playing.
std::uint32_t NextSeed() {
  static std::uint32_t seed = 0x9e3779b9u;
  seed = seed * 1664525u + 1013904223u;
  // The low bit keeps the seed nonzero: the xorshift in RandomValue would return 0 forever from a
  // zero state.
  return seed | 1u;
}

constexpr float kGravity = 9.81f;

}  // namespace

ParticleSystem::ParticleSystem() : rng(NextSeed()) {}

float ParticleSystem::RandomValue() {
  rng ^= rng << 13;
  rng ^= rng >> 17;
  rng ^= rng << 5;
  // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
  return static_cast<float>(rng >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
  // Only a stopped system starts a new cycle; calling this during a play lifts a pause and resumes
  // emitting with the clock where it was.
  if (state != State::Playing) {
    cycleTime = 0;
    emitDebt = 0;
    nextBurst = 0;
  }
  state = State::Playing;
  emitting = true;
  paused = false;
  stopReported = false;
  if (live.capacity() < static_cast<size_t>(std::max(main.maxParticles, 0)))
    live.reserve(static_cast<size_t>(std::max(main.maxParticles, 0)));
}

void ParticleSystem::Stop(StopBehavior behavior) {
  emitting = false;
  if (behavior == StopBehavior::StopEmittingAndClear) live.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap the particle is dropped before any draw, so a refused birth does not advance the
  // generator.
  if (static_cast<int>(live.size()) >= main.maxParticles) return;
  if (!Visuals::Drawn()) {
    // The same draws in the same order as below, so that every lifetime (and with it every
    // end of an effect) is what a drawn run gets; only the lifetime is kept.
    const int placeDraws = shape.shapeType == ShapeType::Sphere ? 3 : 2;
    for (int i = 0; i < placeDraws; ++i) RandomValue();
    Pick(main.startSpeed);
    Particle p;
    p.lifetime = std::max(Pick(main.startLifetime), 1e-3f);
    Pick(main.startSize);
    RandomValue();  // the colour
    live.push_back(p);
    return;
  }
  Vec3 dir, pos;
  switch (shape.shapeType) {
    case ShapeType::Cone: {
      const float a = RandomValue() * 2 * Mathf::PI;
      // The square root spreads births evenly over the disc: a draw of 0.25 gives r = 0.5, the
      // circle holding a quarter of the area. The same r sets the tilt, so central particles go
      // straight along +z and outer ones lean outwards.
      const float r = std::sqrt(RandomValue());
      const float spread = std::sin(shape.angle * Mathf::Deg2Rad) * r;
      pos = {std::cos(a) * r * shape.radius, std::sin(a) * r * shape.radius, 0};
      dir = Vec3{std::cos(a) * spread, std::sin(a) * spread, 1}.Normalized();
      break;
    }
    case ShapeType::Sphere:
    case ShapeType::Point: {
      const float z = RandomValue() * 2 - 1, a = RandomValue() * 2 * Mathf::PI;
      // Rounding must not push the root's argument below zero.
      const float s = std::sqrt(std::max(0.0f, 1 - z * z));
      dir = {s * std::cos(a), s * std::sin(a), z};
      // The cube root fills the ball evenly by volume: a draw of 0.125 lands at half the radius.
      // Point skips this draw, hence its smaller placeDraws.
      pos = shape.shapeType == ShapeType::Sphere ? dir * (shape.radius * std::cbrt(RandomValue())) : Vec3{};
      break;
    }
  }
  Particle p;
  p.velocity = dir * Pick(main.startSpeed);
  p.position = pos;
  // World particles are converted once, at birth, so later movement of the object does not carry
  // them along.
  if (main.simulationSpace == SimulationSpace::World) {
    const Transform* t = transform();
    p.position = t->TransformPoint(pos);
    p.velocity = t->TransformDirection(p.velocity);
  }
  p.lifetime = std::max(Pick(main.startLifetime), 1e-3f);
  p.size = Pick(main.startSize);
  p.color = Color::Lerp(main.startColor.min, main.startColor.max, RandomValue());
  live.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (paused || dt < 0) return;
  if (state == State::Playing && emitting) {
    cycleTime += dt;
    if (emission.enabled) {
      emitDebt += emission.rateOverTime * dt;
      // Whole particles are emitted and the fraction carried over: at rate 10 and dt 0.016 the
      // debt grows by 0.16 a step, so the seventh step reaches 1.12, emits one and keeps 0.12.
      const int n = static_cast<int>(emitDebt);
      emitDebt -= static_cast<float>(n);
      Emit(n);
      // Stops at the first burst not yet due, which is why bursts must be in time order.
      for (; nextBurst < emission.bursts.size() && emission.bursts[nextBurst].time <= cycleTime; ++nextBurst)
        Emit(emission.bursts[nextBurst].count);
    }
    if (cycleTime >= main.duration) {
      if (main.loop && main.duration > 0) {
        // Keeps the overshoot so that loops do not drift: with duration 5, a clock of 5.02
        // restarts at 0.02.
        cycleTime = std::fmod(cycleTime, main.duration);
        nextBurst = 0;
      } else {
        emitting = false;
      }
    }
  }
  // What nobody sees is only aged.
  if (!Visuals::Drawn()) {
    Age<false>(dt, {});
  } else {
    Vec3 gravity{0, -kGravity * main.gravityModifier * dt, 0};
    // Local particles keep their velocity in the object's space, so world-down gravity is turned
    // into it.
    if (main.simulationSpace == SimulationSpace::Local && main.gravityModifier != 0)
      gravity = transform()->InverseTransformDirection(gravity);
    Age<true>(dt, gravity);
  }
  FinishIfDone();
}

// The dead are swapped out: draw order among particles does not matter.
template <bool Moved>
void ParticleSystem::Age(float dt, Vec3 gravity) {
  for (size_t i = 0; i < live.size();) {
    Particle& p = live[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index stays put, because the particle moved into this place has not been aged yet.
      p = live.back();
      live.pop_back();
      continue;
    }
    if constexpr (Moved) {
      p.velocity += gravity;
      p.position += p.velocity * dt;
    }
    ++i;
  }
}

void ParticleSystem::FinishIfDone() {
  if (state == State::Playing && !emitting && live.empty()) {
    // State and flag are settled before the event, so a handler may call Play and have its new
    // play stand.
    state = State::Stopped;
    if (!stopReported) {
      stopReported = true;
      onStopped.Raise(*this);
    }
  }
}

void ParticleSystem::Update() {
  Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

const std::vector<ParticleSystem*>& ParticleSystem::all() { return Live().all(); }

void ParticleSystem::OnEnable() {
  Live().Add(this, liveSlot);
  if (main.playOnAwake) {
    live.clear();
    // Forces Play to take its restart branch even if the system was disabled in mid-play.
    state = State::Stopped;
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Live().Remove(liveSlot, [](ParticleSystem* p) -> std::int32_t& { return p->liveSlot; });
}

Material ParticleSystem::DefaultMaterial() const {
  Material m("Default-Particle", Material::Shader::Unlit);
  m.blendMode = Material::BlendMode::Additive;
  return m;
}

}  // namespace quorb::platform
