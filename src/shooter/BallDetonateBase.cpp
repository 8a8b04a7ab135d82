/*
 * Ties the hit listener to the projectile component on its own object: enabling subscribes and
 * passes each reported hit to the subclass's override, and disabling drops the subscription.
 */
#include "shooter/BallDetonateBase.h"

#include "platform/scene/GameObject.h"
#include "shooter/PyrelProjectileScript.h"

namespace quorb {

void BallDetonateBase::OnEnable() {
  auto* projectile = gameObject()->GetComponent<PyrelProjectileScript>();
  if (!projectile) return;
  subscription = projectile->OnBallDetonated.Subscribe(
      [this](float distance, BallConfig config, platform::Transform* visual, platform::TrackSpline* track) {
        OnBallDetonated(distance, config, visual, track);
      });
}

void BallDetonateBase::OnDisable() { subscription = {}; }

}  // namespace quorb
