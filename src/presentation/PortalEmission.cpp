/*
 * Switches a particle system's emission on or off every frame by comparing the balls spawned so
 * far with the level's ball count; without a game manager it stays off.
 */
#include "presentation/PortalEmission.h"

#include "core/GameManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace quorb {

void PortalEmission::Awake() { ps = gameObject()->GetComponent<platform::ParticleSystem>(); }

void PortalEmission::Update() {
  platform::ParticleSystem* p = ps.Get();
  if (!p) return;
  const GameManager* gm = GameManager::Instance;
  p->emission.enabled = gm && gm->spawnedBalls() < gm->levelBallsCount();
}

}  // namespace quorb
