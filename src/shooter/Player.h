#pragma once
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class GameObject;
}

// Owns the gun's scene object: shows it from a level's load until the level is over and puts it
// at the level's place for the game mode (again when the level's tracks stand, which brings
// Classic's place).
class Player : public platform::Component {
 public:
  static Player* Instance;

  platform::GameObject* playerGun = nullptr;  // editor-set
  platform::Vec3 basePlayerPos{0, -10, 0};    // the gun's place at level start in NewOrder
  bool updatePos = false;
  bool showLaser = false;

  platform::GameObject* PlayerGun() const { return playerGun; }
  void GiveBonus() {}

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameStateChanged(GameState previous, GameState next);
  void PlaceGun();
  platform::Subscription stateSubscription;
  platform::Subscription tracksSubscription;
};

// Markers that scenes may carry; no behaviour.
class FollowPlayer : public platform::Component {};
class PlayerInitializer : public platform::Component {};

}  // namespace quorb
