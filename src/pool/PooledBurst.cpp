/*
 * Sets up a one-shot particle system that emits everything in one burst at time 0, and a
 * PooledEffect that later returns the object to the pool.
 */
#include "pool/PooledBurst.h"

#include "platform/scene/GameObject.h"
#include "pool/PooledEffect.h"

namespace quorb {

platform::ParticleSystem* PooledBurst::AddTo(platform::GameObject& root) const {
  auto* p = root.AddComponent<platform::ParticleSystem>();
  p->main.duration = duration;
  p->main.loop = false;
  p->main.startLifetime = lifetime;
  p->main.startSpeed = speed;
  p->main.startSize = size;
  p->main.startColor = {color, colorMax};
  // Half as many again as the burst: 12 gives 18.
  p->main.maxParticles = count + count / 2;
  p->emission.rateOverTime = 0;
  p->emission.bursts = {{0, count}};
  p->shape.shapeType = shape;
  p->shape.radius = radius;
  if (shrink) p->overLifetime.sizeEnd = 0;
  // Independent of duration and lifetime; too short a value deactivates the object while particles
  // are still alive.
  root.AddComponent<PooledEffect>()->lifetime = pooledAfter;
  return p;
}

}  // namespace quorb
