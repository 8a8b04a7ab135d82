#pragma once
#include <cstdint>
#include <vector>

#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Renderer.h"

namespace quorb::platform {

// CPU particles drawn as camera-facing squares. It simulates in its own Update, on game time
// (or real time), whether or not anything draws it, so effects that give themselves back to
// the pool when they end behave the same in headless runs.
//
// In a run that draws nothing (Visuals::Drawn false) particles are born, age and die exactly as
// in a drawn one, with the same draws from the system's generator, but are not placed or moved.
//
// Life of a play: Play() (or enabling with playOnAwake) starts emitting; Stop(), or the end of
// a non-looping duration, ends emitting; once the last particle has died `onStopped` is raised
// once, from Update. Turning `emission.enabled` off only pauses the rate and bursts: the system
// still counts as playing.
class ParticleSystem final : public Renderer {
 public:
  struct Range {
    float min = 0, max = 0;
    Range() = default;
    Range(float v) : min(v), max(v) {}  // NOLINT: a constant converts implicitly, as in content
    Range(float lo, float hi) : min(lo), max(hi) {}
  };
  struct ColorRange {
    Color min = Color::White(), max = Color::White();
    ColorRange() = default;
    ColorRange(Color c) : min(c), max(c) {}  // NOLINT
    ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
  };
  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 10;
  };
  enum class SimulationSpace : std::uint8_t { Local, World };
  enum class ShapeType : std::uint8_t { Point, Sphere, Cone };
  enum class StopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

  struct MainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    Range startLifetime{5};
    Range startSpeed{5};
    Range startSize{1};
    ColorRange startColor;
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
  } main;
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;  // in time order
  } emission;
  struct ShapeModule {
    ShapeType shapeType = ShapeType::Cone;
    float angle = 25;   // cone half-angle, degrees, around local +z
    float radius = 1;
  } shape;
  // Multiplies the start colour and size from birth (start) to death (end).
  struct OverLifetime {
    Color colorStart = Color::White(), colorEnd = Color::White();
    float sizeStart = 1, sizeEnd = 1;
  } overLifetime;

  struct Particle {
    Vec3 position;  // in world or local space, after main.simulationSpace
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float size = 1;
    Color color;
  };

  // Raised once per play, when emitting has ended and no particle is left.
  Event<ParticleSystem, ParticleSystem&> onStopped{"onStopped"};

  ParticleSystem();

  void Play();
  void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear() { live.clear(); }
  void Pause() { paused = true; }
  // Emits `count` particles at once, whatever the play state.
  void Emit(int count);

  bool isPlaying() const { return state == State::Playing; }
  bool isEmitting() const { return state == State::Playing && emitting; }
  bool isStopped() const { return state == State::Stopped; }
  bool isPaused() const { return paused; }
  int particleCount() const { return static_cast<int>(live.size()); }
  float time() const { return cycleTime; }
  const std::vector<Particle>& particles() const { return live; }

  // Advances the simulation; Update calls it with the frame's delta.
  void Simulate(float dt);

  static const std::vector<ParticleSystem*>& all();

  // Restarts the system's own draws from `seed` (0 is taken as 1), for an effect wanted twice
  // the same.
  void SetSeed(std::uint32_t seed) { rng = seed | 1u; }

 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  Material DefaultMaterial() const override;

 private:
  enum class State : std::uint8_t { Stopped, Playing };

  float RandomValue();
  float Pick(Range r) { return r.min + (r.max - r.min) * RandomValue(); }
  void EmitOne();
  // Ages every particle by `dt` and swaps the dead out; `Moved`: also falls and moves them.
  template <bool Moved>
  void Age(float dt, Vec3 gravity);
  void FinishIfDone();

  std::vector<Particle> live;
  State state = State::Stopped;
  bool emitting = false;
  bool paused = false;
  bool stopReported = true;
  float cycleTime = 0;
  float emitDebt = 0;
  std::size_t nextBurst = 0;
  std::uint32_t rng;
  std::int32_t liveSlot = -1;
};

}  // namespace quorb::platform
