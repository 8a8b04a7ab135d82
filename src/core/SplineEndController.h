#pragma once
// The head at the end of every track: it opens its mouth as the chains come close to the end,
// opens further while the chains race after a shot at it, shuts when the level is lost and
// bursts into shards when the level is won. A pooled per-track decoration.
#include <vector>

#include "core/GameState.h"
#include "platform/events/Sink.h"
#include "platform/events/Subscription.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Animator.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class GameObject;
class Light;
class Rigidbody;
class TrackSpline;
class Transform;
}  // namespace platform

class SplineEndController : public platform::Component {
 public:
  static constexpr float DANGER_DISTANCE = 0.75f;     // track progress from which a track is in danger
  static constexpr float EXPLOSION_DELAY = 3.0f;      // seconds, real time, while bonus bubbles fly
  static constexpr int SKIP_EXPLOSION_FROM_LEVEL = 4;
  static constexpr const char* EXPLODED_SOUND = "vfx_dragon_exploded";

  // [SECTION] Editor-set parts
  std::vector<platform::Transform*> claws;
  std::vector<platform::Transform*> eyes;
  std::vector<platform::Animator*> animators;
  platform::Transform* glowingOrbTransf = nullptr;
  platform::Light* light = nullptr;
  platform::GameObject* dragonHeadMesh = nullptr;
  std::vector<platform::Rigidbody*> shards;
  platform::GameObject* endParticles = nullptr;
  float maxClawRotation = 60;         // degrees
  float maxInsideParticlesScale = 3;
  float mouthOpenStartPercent = 0.6f;
  float mouthOpenEndPercent = 0.95f;

  // [SECTION] Runtime
  std::vector<platform::Vec3> clawsRotations;  // Euler degrees at creation
  std::vector<platform::Vec3> basePositions;
  std::vector<platform::Quat> baseRotations;
  float targetOpenValue = 0;
  float currOpenValue = 0;
  float shownOpenValue = -1;  // the value ShowOpening last posed the head at (none yet)
  bool ended = false;
  bool initialized = false;
  static constexpr int StateValue = platform::Animator::StringToHash("StateValue");
  platform::TweenHandle ExplideTween;

  // The tracks of the level in play whose leading chain has covered DANGER_DISTANCE or more,
  // in table order. The list is refilled by every call (no allocation once it has grown).
  static const std::vector<platform::TrackSpline*>& GetDangerousSplines();

  void Skip();
  void BallOnDistanceReached(float value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnGameStateChanged(GameState previous, GameState next);
  void ScheduleExplosion();
  void Explode();
  void ShowOpening(float v);
  void SetEyes(bool visible);

  platform::Subscription stateSubscription;
  platform::Subscription skipSubscription;
};

}  // namespace quorb
