#pragma once
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Follows the main camera's yaw lazily: it lets the camera turn up to `maxAngle` away freely,
// then catches up on the part beyond, the faster the further it lags. Its own pitch and roll
// never change. When play stops it snaps to the camera's yaw at once.
class FollowCameraRotation : public platform::Component {
 public:
  float rotationSpeed = 10;
  float maxAngle = 20;  // degrees

  // The main camera's transform, found on the first frame; nullptr when there was none.
  platform::Transform* targetTransf() const;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnGameStateChanged(GameState previous, GameState current);

  platform::Handle<platform::GameObject> target;
  platform::Subscription stateSubscription;
};

}  // namespace quorb
