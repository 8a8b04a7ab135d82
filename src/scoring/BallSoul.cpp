#include "scoring/BallSoul.h"

#include "core/GameManager.h"
#include "platform/audio/AudioHub.h"
#include "platform/math/Vec3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "pool/PoolManager.h"
#include "scoring/Chest.h"
#include "scoring/FieldStateChange.h"

namespace quorb {

void BallSoul::SetChestAndId(Chest* chest, std::string_view soulId) {
  _currChest = chest;
  id.assign(soulId);
}

void BallSoul::OnEnable() {
  TargetFollower::OnEnable();
  ++_totalAliveCount;
  stateChanged = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState current) { OnGameStateChanged(previous, current); });
}

void BallSoul::OnDisable() {
  _currChest.Reset();
  id.clear();  // keeps its capacity for the next flight
  ClearTarget();
  --_totalAliveCount;
  stateChanged = platform::Subscription{};
}

void BallSoul::Update() {
  TargetFollower::Update();
  // A soul whose chest has gone (its level was removed) has nowhere to land; it must not keep
  // the level's end waiting for it.
  Chest* goal = _currChest.Get();
  if (!goal || !target()) {
    Retire();
    return;
  }
  if (platform::Vec3::Distance(transform()->position(), target()->position()) > ARRIVAL_DISTANCE) return;
  goal->AddSoul(id);
  Retire();
  platform::AudioHub* hub = platform::AudioHub::Instance();
  if (hub && hub->SoundsReady()) hub->PlaySound(ARRIVAL_SOUND);
}

void BallSoul::OnGameStateChanged(GameState previous, GameState current) {
  if (RetiresFieldObjects(previous, current)) Retire();
}

void BallSoul::Retire() { Pool::PoolManager::PoolObject(gameObject()); }

}  // namespace quorb
