#pragma once
// The gun's modelled launcher, one per game mode: a turret that turns in place for Classic, a
// sled that slides along the bottom for NewOrder. Each is a tree of plain meshes under the gun
// body (so the shot's kick moves it); when a level starts, the one of the level's mode shows and
// the next ball moves to where that launcher carries it: on the turret's back, in the sled's
// cradle below the ball it holds.
#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

enum class GameState : std::int32_t;

class GunModel : public platform::Component {
 public:
  static constexpr platform::Vec3 TURRET_NEXT_BALL{0, -0.05f, -0.75f};
  static constexpr platform::Vec3 SLED_NEXT_BALL{0, -0.2f, -0.6f};

  // Builds both launchers under `body` (the gun's body) and returns the component that switches
  // them; `nextBall` is the next ball's anchor.
  static GunModel* Build(platform::GameObject& body, platform::Transform* nextBall);

  void OnEnable() override;
  void OnDisable() override;

  // Shows the launcher of the level's mode.
  void ShowForLevel();

 private:
  void OnGameStateChanged(GameState previous, GameState next);

  platform::GameObject* turret = nullptr;
  platform::GameObject* sled = nullptr;
  platform::Transform* nextBall = nullptr;
  platform::Subscription stateSubscription;
};

}  // namespace quorb
