/*
 * Requests the game scene on the first update; the stored handle keeps later updates from starting
 * a second load.
 */
#include "app/StartSceneLoader.h"

#include "app/GameScene.h"
#include "platform/scene/GameObject.h"

namespace quorb {

void StartSceneLoader::Awake() { platform::GameObject::DontDestroyOnLoad(gameObject()); }

void StartSceneLoader::Update() {
  if (!load) load = platform::Engine::Current()->LoadSceneAsync(GameScene::GAME_SCENE);
}

}  // namespace quorb
