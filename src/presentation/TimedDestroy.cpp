/*
 * Counts game time while active and retires the object at the limit. A game state change or a
 * deactivation can also lead to the same retirement, depending on the flags.
 */
#include "presentation/TimedDestroy.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "pool/PoolManager.h"

namespace quorb {

void TimedDestroy::Retire() {
  if (justDestroy)
    platform::GameObject::Destroy(gameObject());
  else
    Pool::PoolManager::PoolObject(gameObject());
}

void TimedDestroy::Awake() {
  // A copy made inactive gets no deactivation of its own: file it now.
  if (!gameObject()->activeInHierarchy() && _destroyOnDisable) Deactivated();
}

void TimedDestroy::OnEnable() {
  // Subscribed per activation, because deactivation drops the subscription.
  if (_destroyOnGameStateChange)
    stateChanged = GameManager::gameStateChanged.Subscribe([this](GameState, GameState) { Retire(); });
}

void TimedDestroy::OnDisable() { Deactivated(); }

void TimedDestroy::Deactivated() {
  _currTime = 0;
  // Assigning an empty subscription ends the old one, so a state change no longer reaches an
  // object that is already put away.
  stateChanged = platform::Subscription{};
  if (_destroyOnDisable) Retire();
}

void TimedDestroy::Update() {
  _currTime += platform::Time::deltaTime();
  if (_currTime >= LifeTime) Retire();
}

}  // namespace quorb
