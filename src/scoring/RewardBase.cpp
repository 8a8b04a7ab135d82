/*
 * Lets the derived reward grant its prize, then tweens the object upward and listens for game
 * state changes. A change accepted by RetiresFieldObjects hands the object to the pool, and
 * disabling drops both listener and tween.
 */
#include "scoring/RewardBase.h"

#include "core/GameManager.h"
#include "platform/math/Vec3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "pool/PoolManager.h"
#include "scoring/FieldStateChange.h"

namespace quorb {

void RewardBase::OpenFromChest(ChestRarity chestRarity) {
  OnRewardAppeared(chestRarity);
  rise.Kill();
  // The goal is measured from the position at this call, so the object must already stand at the
  // chest.
  rise = platform::Tween::Move(transform(), transform()->position() + platform::Vec3::Up() * RISE_HEIGHT, RISE_TIME)
             .SetEase(platform::Ease::OutElastic);
  stateChanged = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState current) { OnGameStateChanged(previous, current); });
}

void RewardBase::OnDisable() {
  stateChanged = platform::Subscription{};
  // A reward handed out again must not be carried off by its last rise.
  rise.Kill();
}

void RewardBase::OnGameStateChanged(GameState previous, GameState current) {
  if (RetiresFieldObjects(previous, current)) Pool::PoolManager::PoolObject(gameObject());
}

}  // namespace quorb
