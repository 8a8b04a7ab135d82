#pragma once
#include <string>

namespace quorb::platform {
class Engine;
class Scene;
}

namespace quorb {

// How a run enters the game scene.
struct GameSceneOptions {
  // Press the menu's play button as soon as the scene stands (a run that names its level, or
  // lets the built-in player play): the current level of the chosen mode starts.
  bool pressPlay = false;
  // Open this reward chest of the home screen ("star" or "level") on the first frame, as its
  // button would; empty: none.
  std::string openChest;
  // A screen to open once the game stands (ScreenOpener); empty: none.
  std::string screen;
};

// The two scenes of a run: a small start scene that hands over to the game scene, which holds
// every manager and screen at once.
class GameScene {
 public:
  static constexpr const char* START_SCENE = "Start";
  static constexpr const char* GAME_SCENE = "Game";
  static constexpr const char* CHAPTER_BACKGROUND = "ChapterBackground";

  // Registers both scenes and the templates the game scene needs.
  static void Register(platform::Engine& engine, GameSceneOptions options = {});
  // The game scene shows `message` over its menu (the start level was refused).
  static void ShowContentError(platform::Engine& engine, std::string message);
  static void BuildStart(platform::Scene& scene);
  static void BuildGame(platform::Scene& scene, GameSceneOptions options = {});
};

}  // namespace quorb
