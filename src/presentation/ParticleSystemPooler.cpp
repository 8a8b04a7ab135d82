/*
 * Subscribes to the particle system's stop event and hands the object to the pool from there;
 * without a particle system it logs a warning and the object is never pooled from here.
 */
#include "presentation/ParticleSystemPooler.h"

#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "pool/PoolManager.h"

namespace quorb {

void ParticleSystemPooler::Awake() {
  auto* particles = gameObject()->GetComponent<platform::ParticleSystem>();
  if (!particles) {
    platform::Log::Warning("[ParticleSystemPooler] no particle system on " + gameObject()->name);
    return;
  }
  stopped = particles->onStopped.Subscribe(
      [this](platform::ParticleSystem&) { Pool::PoolManager::PoolObject(gameObject()); });
}

void ParticleSystemPooler::OnDestroy() { stopped = platform::Subscription{}; }

}  // namespace quorb
