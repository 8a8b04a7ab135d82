#pragma once

namespace quorb::platform {
class Engine;
class Scene;
}

namespace quorb {

// The two scenes of a run: a small start scene that hands over to the game scene, which holds
// every manager and screen at once.
class GameScene {
 public:
  static constexpr const char* START_SCENE = "Start";
  static constexpr const char* GAME_SCENE = "Game";
  // Whether a run without the built-in player goes on to the next level by itself. A replay of
  // the player's run turns it off: the player's run stopped after its level.
  static inline bool relaunchLevels = true;

  // Registers both scenes and the templates the game scene needs.
  static void Register(platform::Engine& engine);
  static void BuildStart(platform::Scene& scene);
  static void BuildGame(platform::Scene& scene);
};

}  // namespace quorb
