/*
 * Assembles the three chest components on a single game object in the given scene.
 */
#include "rewards/RewardsSetup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "rewards/ChestController.h"
#include "rewards/QuorbChestController.h"
#include "rewards/StarChestController.h"

namespace quorb {

void RewardsSetup::Build(platform::Scene& scene) {
  platform::GameObject* host = platform::GameObject::Create("RewardChests", &scene);
  // Kept inactive while components are added, so they come alive together once all three are
  // present.
  host->SetActive(false);
  host->AddComponent<ChestController>();
  host->AddComponent<StarChestController>();
  host->AddComponent<QuorbChestController>();
  host->SetActive(true);
}

}  // namespace quorb
