#pragma once
// Puts the player's gun, its touch surface and its controls into the game scene.
//
// The composition root calls ShooterSetup::RegisterTemplates(engine) once per engine (after
// the play field's templates) and ShooterSetup::Build(scene) while building the game scene,
// before the play field, so the shooter hears the first level's tracks.
#include "core/BallColoredComponentsList.h"
#include "platform/math/Vec3.h"

namespace quorb {

namespace platform {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace platform

class PyrelProjectileScript;

class ShooterSetup {
 public:
  static constexpr const char* PROJECTILE_TEMPLATE = "PlayerProjectile";
  static constexpr const char* PROJECTOR_TEMPLATE = "ChildProjector";
  static constexpr const char* TRAIL_TEMPLATE = "ShotTrail";
  static constexpr const char* IMPACT_TEMPLATE = "ShotImpact";
  static constexpr const char* MUZZLE_TEMPLATE = "MuzzleFlash";
  static constexpr const char* BONUS_APPEARING_TEMPLATE = "BonusAppearingVFX";
  static constexpr float PROJECTILE_MASS = 0.8f;     // with the force of 1000 for one step: 25 units/s
  static constexpr float PROJECTILE_RADIUS = 0.3f;   // the chain balls' own radius
  static constexpr int PROJECTOR_POOL_COUNT = 16;
  // The gun's place in NewOrder: low in the play area, inside the camera's view.
  static constexpr platform::Vec3 NEW_ORDER_GUN_POSITION{0, -7.5f, 0};

  static void RegisterTemplates(platform::TemplateRegistry& templates);
  // The fired ball's body, collider and flight (trail, muzzle flash, impact) on `root`,
  // without a hit listener: each projectile template adds the one that decides its hit.
  static PyrelProjectileScript* AddProjectile(platform::GameObject& root);
  // The aim line of every row that names one, in the row's look colour.
  static void RegisterAimLines(platform::TemplateRegistry& templates, const BallColoredComponentsList& table);
  static void Build(platform::Scene& scene);
  static void Build(platform::Scene& scene, const BallColoredComponentsList& table);
};

}  // namespace quorb
