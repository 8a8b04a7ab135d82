#include "app/GameScene.h"

#include "app/StartSceneLoader.h"
#include "platform/app/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/PoolManager.h"

namespace quorb {

using platform::GameObject;

void GameScene::Register(platform::Engine& engine) {
  engine.RegisterScene(START_SCENE, &GameScene::BuildStart);
  engine.RegisterScene(GAME_SCENE, &GameScene::BuildGame);
}

void GameScene::BuildStart(platform::Scene& scene) {
  GameObject::Create("StartSceneLoader", &scene)->AddComponent<StartSceneLoader>();
}

void GameScene::BuildGame(platform::Scene& scene) {
  GameObject* pool = GameObject::Create("PoolManagerHost", &scene);
  pool->SetActive(false);
  auto* pm = pool->AddComponent<Pool::PoolManager>();
  const std::string settings = platform::Assets::File("tables/pool_settings.json");
  if (!platform::Assets::Path().empty()) pm->poolSettings = PoolSettings::LoadIfPresent(settings);
  pool->SetActive(true);
}

}  // namespace quorb
