/*
 * Spins the turret and answers a shot reported by its trigger zone. Update adds the spin each
 * frame; ActivateTurret faces the shot, tests its type and colour, then launches from the turret's
 * own position and facing.
 */
#include "shooter/OnShootBallDestroyer.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "shooter/HormingMissle.h"
#include "shooter/PyrelProjectileScript.h"

namespace quorb {

// Copied once, so a later change of rotationSpeed has no effect, and a preset rotateSpeed is
// overwritten.
void OnShootBallDestroyer::Awake() { rotateSpeed = platform::Vec3::One() * rotationSpeed; }

void OnShootBallDestroyer::Update() {
  transform()->SetLocalEulerAngles(transform()->localEulerAngles() + rotateSpeed * platform::Time::deltaTime());
}

void OnShootBallDestroyer::ActivateTurret(PyrelProjectileScript* projectile) {
  if (!projectile) return;
  // Only a glance: the spin goes on from the new facing next frame.
  transform()->LookAt(projectile->transform()->position());
  const BallConfig& config = projectile->ballConfig();
  if (config.ballType != BallType::Common || config.ballColor == allowColor) return;
  // Marked before the launch, because the missile chases only a projectile that is marked as
  // triggered.
  projectile->SetTriggered(true);
  platform::GameObject* missile =
      platform::GameObject::Instantiate(destroyProjectile, transform()->position(), transform()->rotation());
  if (!missile) return;
  missile->SetActive(true);
  if (auto* homing = missile->GetComponent<HormingMissle>()) homing->Initialize(projectile);
}

}  // namespace quorb
