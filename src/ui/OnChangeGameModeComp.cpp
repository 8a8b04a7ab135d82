/*
 * Switches two lists of objects by game mode: Awake subscribes to later changes and then applies
 * the current mode itself, provided a LevelManager already exists.
 */
#include "ui/OnChangeGameModeComp.h"

#include "progress/LevelManager.h"

namespace quorb {

void OnChangeGameModeComp::Awake() {
  modeChanged = LevelManager::onGameModeChanged.Subscribe(this, &OnChangeGameModeComp::Apply);
  if (LevelManager::Instance) Apply(LevelManager::Instance->currentGameMode());
}

void OnChangeGameModeComp::Apply(GameMode mode) {
  for (auto& o : isOnObjects)
    if (platform::GameObject* g = o.Get()) g->SetActive(mode == isOnGameMode);
  for (auto& o : isOffObjects)
    if (platform::GameObject* g = o.Get()) g->SetActive(mode != isOnGameMode);
}

}  // namespace quorb
