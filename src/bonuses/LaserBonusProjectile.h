#pragma once
// The Laser bonus: a beam from the gun straight along its aim. When the gun takes it from the
// pool, every plain ball in front of the gun within `destroyRadius` of the beam's line goes in
// one removal made by a bonus (a glowing one frees its bonus), and every special ball there is
// told it was hit by a bonus. Its line renderer shows the beam, fading, until the object gives
// itself back to the pool; its impact effect flares on every ball the beam burns through.
#include <vector>

#include "core/ProjectileParticles.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

namespace quorb {

class Ball;

namespace platform {
class LineRenderer;
}  // namespace platform

class LaserBonusProjectile : public platform::Component, public ProjectileParticles {
 public:
  static constexpr const char* SHOT_SOUND = "vfx_laser_bonus_shooted";
  static constexpr double PARALLEL_EPSILON = 1e-15;  // below this product of lengths the angle is 0

  float destroyRadius = 1.5f;    // world units from the beam's line
  float beamLength = 40;         // world units drawn
  float beamTime = 0.35f;        // seconds the beam fades over
  platform::LineRenderer* beam = nullptr;

  // The distance of `point` from the ray's line.
  static float DistanceToLine(const platform::Ray& ray, platform::Vec3 point);
  // Whether a ball at `point` is in the beam fired along `ray`.
  static bool InBeam(const platform::Ray& ray, platform::Vec3 point, float radius);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Fire();

  // The pool makes every copy active once before it rests: that first activation is its
  // creation, never a shot, whatever the game state.
  bool created = false;
  float age = 0;
  std::vector<Ball*> special;
  std::vector<Ball*> plain;
};

}  // namespace quorb
