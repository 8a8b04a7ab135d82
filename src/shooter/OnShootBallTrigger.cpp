/*
 * Filters what enters the zone: a collider whose own object has no projectile component is
 * ignored, as is every entry while the turret handle is empty.
 */
#include "shooter/OnShootBallTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "shooter/OnShootBallDestroyer.h"
#include "shooter/PyrelProjectileScript.h"

namespace quorb {

void OnShootBallTrigger::OnTriggerEnter(platform::Collider& other) {
  auto* projectile = other.gameObject()->GetComponent<PyrelProjectileScript>();
  if (!projectile) return;
  if (OnShootBallDestroyer* turret = destroyer.Get()) turret->ActivateTurret(projectile);
}

}  // namespace quorb
