#pragma once
#include "platform/events/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "levels/LevelConfig.h"

namespace quorb {

// Puts a level's scene content into the game scene: removes the level (and obstacle) in the
// scene, creates the new level's template, which registers its tracks with the play field as
// it is created, and an optional obstacle on the level's first track. Raises OnLevelLoadStart
// first and OnLevelLoaded last, for a load and for an unload alike.
class GameSceneLoader {
 public:
  static platform::Event<GameSceneLoader> OnLevelLoadStart;
  static platform::Event<GameSceneLoader> OnLevelLoaded;

  static platform::GameObject* Instantiatedlevel() { return _instantiatedlevel.Get(); }
  static platform::GameObject* instantiatedObstacle() { return _instantiatedObstacle.Get(); }

  // Replaces the level in the scene; nullptr removes it (the way back to the menu).
  static void Load(const LevelConfig* level);
  static void UnLoadCurrentLevel() { Load(nullptr); }

 private:
  static void PlaceObstacle(platform::GameObject* obstacle, platform::GameObject* level);
  static void Remove(platform::Handle<platform::GameObject>& object);

  static platform::Handle<platform::GameObject> _instantiatedlevel;
  static platform::Handle<platform::GameObject> _instantiatedObstacle;
};

}  // namespace quorb
