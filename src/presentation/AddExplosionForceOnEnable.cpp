/*
 * Throws a body away from a centre on each activation and puts it back on deactivation. Awake
 * records the body's local pose, which Restore reapplies both before the blast and on disabling,
 * so repeated use does not drift.
 */
#include "presentation/AddExplosionForceOnEnable.h"

#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace quorb {

void AddExplosionForceOnEnable::Awake() {
  if (platform::Rigidbody* body = rb.Get()) {
    localPosition = body->transform()->localPosition();
    localRotation = body->transform()->localRotation();
  }
}

void AddExplosionForceOnEnable::Restore() {
  platform::Rigidbody* body = rb.Get();
  if (!body) return;
  body->transform()->SetLocalPosition(localPosition);
  body->transform()->SetLocalRotation(localRotation);
}

void AddExplosionForceOnEnable::OnEnable() {
  Restore();
  platform::Rigidbody* body = rb.Get();
  platform::GameObject* centre = explosionPos.Get();
  if (!body || !centre) return;
  // Forces do not move a kinematic body, so this comes before the impulse.
  body->SetIsKinematic(false);
  body->AddExplosionForce(EXPLOSION_FORCE, centre->transform()->position(), EXPLOSION_RADIUS, UPWARDS_MODIFIER,
                          platform::ForceMode::Impulse);
}

void AddExplosionForceOnEnable::OnDisable() {
  Restore();
  // Kinematic again, so physics does not move it from its restored place.
  if (platform::Rigidbody* body = rb.Get()) body->SetIsKinematic(true);
}

}  // namespace quorb
