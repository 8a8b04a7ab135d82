#pragma once
// The special balls' templates and the counter of the level in play. Each kind has a special-
// ball template with its look, an explosion effect, and a controller template that level
// templates place by name ("specialBalls": [{"controller": …}]):
//   SlimeSpawner          runs of slime balls (SlimeBall)
//   BubbleGumController   runs of gum balls that grow every third placed shot (BubbleGumBall)
//   DarkEnergyController  runs of dark-energy balls that jump every second placed shot (DarkEnergyBall)
//   PotionSpawner         runs of potion flasks (PotionBall)
//
// The composition root calls RegisterTemplates(templates) once per engine and Build(scene)
// while building the game scene.
#include <array>

#include "bonuses/special/PotionBall.h"

namespace quorb {

namespace platform {
class Scene;
class TemplateRegistry;
}  // namespace platform

class SpecialBallsCounter;

class SpecialBallsSetup {
 public:
  static constexpr const char* SLIME_SPAWNER = "SlimeSpawner";
  static constexpr const char* BUBBLE_GUM_CONTROLLER = "BubbleGumController";
  static constexpr const char* DARK_ENERGY_CONTROLLER = "DarkEnergyController";
  static constexpr const char* POTION_SPAWNER = "PotionSpawner";

  static constexpr const char* SLIME_BALL = "SlimeBall";
  static constexpr const char* BUBBLE_GUM_BALL = "BubbleGumBall";
  static constexpr const char* DARK_ENERGY_BALL = "DarkEnergyBall";
  static constexpr const char* POTION_BALL = "PotionBall";

  static constexpr const char* SLIME_SPLASH = "SlimeSplash";
  static constexpr const char* BUBBLE_GUM_POP = "BubbleGumPop";
  static constexpr const char* DARK_ENERGY_BURST = "DarkEnergyBurst";
  static constexpr const char* DARK_ENERGY_TELEPORT = "DarkEnergyTeleport";
  static constexpr const char* POTION_BURST = "PotionBurst";

  static constexpr int POTION_PORTIONS = 2;  // neighbouring matches of its colour that fill a flask
  static constexpr int POTION_CRACKS = 3;    // crack overlays on a full flask

  // The liquid of each ball colour: top, bottom and foam.
  static const std::array<PotionBall::ballLiquidColor, 5>& LiquidColors();

  static void RegisterTemplates(platform::TemplateRegistry& templates);
  static SpecialBallsCounter* Build(platform::Scene& scene);
};

}  // namespace quorb
