#pragma once
// Puts the bonus manager into the game scene, with the templates the bonuses need: the bonus
// projectiles (bomb, colour bomb, laser beam) and their blasts, the glow of a bonus ball and
// its burst, and the colour-change puff of every ball look that names one.
//
// The composition root calls BonusesSetup::RegisterTemplates(templates) once per engine (after
// the shooter's) and BonusesSetup::Build(scene) while building the game scene, after the
// shooter and before the play field (whose ball table names the puffs).
#include "bonuses/BonusesList.h"
#include "core/BallColoredComponentsList.h"

namespace quorb {

namespace platform {
class Scene;
class TemplateRegistry;
}  // namespace platform

class BonusesManager;

class BonusesSetup {
 public:
  static constexpr const char* BOMB_PROJECTILE = "BombProjectile";
  static constexpr const char* COLOR_BOMB_PROJECTILE = "ColorBombProjectile";
  static constexpr const char* LASER_PROJECTILE = "LaserProjectile";
  static constexpr const char* BOMB_BLAST = "BombBlast";
  static constexpr const char* COLOR_BOMB_SPLASH = "ColorBombSplash";
  static constexpr const char* LASER_SPARKS = "LaserSparks";
  static constexpr const char* BONUS_BALL_GLOW = "BonusBallGlow";
  static constexpr const char* BONUS_BALL_EXPLODED = "BonusBallExploded";
  static constexpr const char* GLOW_SPRITE = "sprites/bonus_glow.png";

  static constexpr float BOMB_RADIUS = 1.6f;        // world units: about two balls either side on a chain
  static constexpr float COLOR_BOMB_RADIUS = 1.8f;  // world units
  static constexpr float LASER_RADIUS = 1.5f;       // world units from the beam's line
  static constexpr float GLOW_SIZE = 2.0f;          // of the ball's own size

  static void RegisterTemplates(platform::TemplateRegistry& templates);
  // The looks of the bonus balls of the table, each with its marks on a sphere of the row's
  // look colour: a bomb's fuse and spark, a colour bomb's white band, a laser's cross of light.
  static void RegisterBonusLooks(platform::TemplateRegistry& templates, const BallColoredComponentsList& table);
  // A puff in the row's look colour for every row whose colour-change template is not yet known.
  static void RegisterColorChangeEffects(platform::TemplateRegistry& templates, const BallColoredComponentsList& table);

  // The assets' bonus and ball tables; a table that cannot be read is logged and left empty.
  static BonusesManager* Build(platform::Scene& scene);
  static BonusesManager* Build(platform::Scene& scene, const BonusesList& bonuses,
                               const BallColoredComponentsList& balls);
};

}  // namespace quorb
