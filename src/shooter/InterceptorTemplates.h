#pragma once
// Level pieces that act on shots: the interceptor turret with its homing missile, and a plain
// self-moving projectile. The composition root registers them once per engine, after the
// shooter's own templates (the plain projectile bursts into the shot impact effect).
#include "core/BallColor.h"

namespace quorb {

namespace platform {
class TemplateRegistry;
}  // namespace platform

class InterceptorTemplates {
 public:
  static constexpr const char* TURRET_TEMPLATE = "InterceptorTurret";
  static constexpr const char* MISSILE_TEMPLATE = "HomingMissile";
  static constexpr const char* PLAIN_PROJECTILE_TEMPLATE = "PlainProjectile";
  static constexpr const char* TRIGGER_CHILD = "InterceptZone";  // the turret's trigger volume

  // A shot whose edge comes within this distance of the turret's centre is seen.
  static constexpr float TRIGGER_RADIUS = 2.5f;
  // The default colour let through; a level that places a turret sets one of its own colours.
  static constexpr BallColor ALLOW_COLOR = BallColor::Red;
  // The missile leaves a little slower than a shot (25 units/s) and both its speed and its
  // turning grow with age; turning this sharp makes it curve in on the first pass instead of
  // circling, so it bursts the shot within about 0.4 s, some 8 units on, still in view.
  static constexpr float MISSILE_MOVEMENT_SPEED = 15;
  static constexpr float MISSILE_ANGLE_SPEED = 10;
  static constexpr float PLAIN_PROJECTILE_SPEED = 20;
  static constexpr float PLAIN_PROJECTILE_LIFETIME = 2;  // 40 units: across the field and out

  static void Register(platform::TemplateRegistry& templates);
};

}  // namespace quorb
