#include "pool/PooledEffect.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "pool/PoolManager.h"

namespace quorb {

void PooledEffect::Update() {
  age += platform::Time::deltaTime();
  if (age < lifetime) return;
  // Detached first, so an effect parented to the gun does not stay behind in its hierarchy.
  transform()->SetParent(nullptr, true);
  Pool::PoolManager::PoolObject(gameObject());
}

}  // namespace quorb
