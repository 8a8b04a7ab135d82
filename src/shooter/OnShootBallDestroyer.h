#pragma once
#include <string>

#include "core/BallColor.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Transform;
}  // namespace platform

class PyrelProjectileScript;

// An interceptor turret placed in a level. It spins slowly on its own; when a shot enters its
// trigger volume it turns to face it and, unless the shot is a bonus or of the colour it lets
// through, claims the shot and launches a homing missile that bursts it.
class OnShootBallDestroyer : public platform::Component {
 public:
  platform::Transform* projector = nullptr;            // never read
  PyrelProjectileScript* targetProjectile = nullptr;   // never read
  platform::Vec3 rotateSpeed{};                        // degrees per second per axis
  BallColor allowColor = BallColor::Red;               // plain shots of this colour pass
  std::string destroyProjectile;                       // missile template
  float rotationSpeed = 10;                            // copied to every axis of rotateSpeed
  bool shooting = false;                               // never read

  void ActivateTurret(PyrelProjectileScript* projectile);

  void Awake() override;
  void Update() override;
};

}  // namespace quorb
