#pragma once
// Flies its object to a target: first drifting in a random direction, then, over
// TURN_TIME, turning towards the target (plus an end offset that shrinks to nothing as it
// closes in), never faster than its speed.
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class TargetFollower : public platform::Component {
 public:
  static constexpr float TURN_TIME = 1.5f;         // seconds until the aim is the target alone
  static constexpr float OFFSET_FADE_DISTANCE = 7.5f;  // world units: the end offset shrinks within it
  // The random change of a randomized speed, as fractions of `moveSpeed`.
  static constexpr float RANDOM_SPEED_MIN = -0.5f;
  static constexpr float RANDOM_SPEED_MAX = 0.3f;

  // [SECTION] Editor-set values
  float moveSpeed = 10;  // world units per second
  bool randomizeSpeed = false;
  platform::Vec3 speedRange{1, 1, 1};  // the random drift, per axis (world units)
  platform::Vec3 endOffset{};          // aimed past the target while far from it
  bool canMoveToTarget = true;

  // Starts a flight towards `target`, drifting in a fresh random direction.
  void Initialize(platform::Transform* target);
  // The follower stops where it is.
  void ClearTarget() { currTarget.Reset(); }
  // The target's transform while it has one that still exists.
  platform::Transform* target() const;
  float speed() const { return moveSpeedUpdated; }

  void OnEnable() override;
  void Update() override;

 protected:
  float moveSpeedUpdated = 0;
  platform::Vec3 currEndOffset{};
  platform::Vec3 randomSpeed{};
  float currTime = 0;
  platform::Handle<platform::GameObject> currTarget;
  float t = 0;
};

}  // namespace quorb
