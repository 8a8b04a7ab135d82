/*
 * Switches one object on when a level load starts and off when it finishes, through subscriptions
 * made in Awake that no disable handler drops.
 */
#include "screens/OnLoadingGameStateChanger.h"

#include "levels/GameSceneLoader.h"

namespace quorb {

void OnLoadingGameStateChanger::Awake() {
  loadStartSubscription = GameSceneLoader::OnLevelLoadStart.Subscribe([this] { SetTargetActive(true); });
  loadedSubscription = GameSceneLoader::OnLevelLoaded.Subscribe([this] { SetTargetActive(false); });
}

void OnLoadingGameStateChanger::SetTargetActive(bool active) {
  if (platform::GameObject* o = targetSceneObject.Get()) o->SetActive(active);
}

}  // namespace quorb
