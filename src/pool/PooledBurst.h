#pragma once
// A one-off burst of particles that gives itself back to the pool when it is over: the recipe
// of the short effects (impacts, flashes, blasts, puffs) that code-made templates put on their
// objects.
#include "platform/math/Color.h"
#include "platform/render/ParticleSystem.h"

namespace quorb {

namespace platform {
class GameObject;
}  // namespace platform

struct PooledBurst {
  float duration;  // seconds of emitting
  platform::ParticleSystem::Range lifetime, speed, size;
  platform::Color color = platform::Color::White();
  int count;
  platform::ParticleSystem::ShapeType shape;
  float radius;
  bool shrink = true;  // particles shrink to nothing over their life
  float pooledAfter;   // seconds
  // A second colour: each particle starts between `color` and this one.
  platform::Color colorMax = color;

  // Adds the particle system and its return to the pool to `root`; returns the particles.
  platform::ParticleSystem* AddTo(platform::GameObject& root) const;
};

}  // namespace quorb
