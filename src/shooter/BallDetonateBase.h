#pragma once
#include "core/BallConfig.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class TrackSpline;
class Transform;
}  // namespace platform

class PyrelProjectileScript;

// Base of the listeners that decide what a projectile's hit does. Each projectile template
// carries one; it listens to its own projectile's hit report while it is active.
class BallDetonateBase : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnBallDetonated(float distance, const BallConfig& config, platform::Transform* visual,
                               platform::TrackSpline* track) = 0;

 private:
  platform::Subscription subscription;
};

}  // namespace quorb
