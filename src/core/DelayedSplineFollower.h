#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class Light;
class ParticleSystem;
class PathFollower;
class TrackSpline;
}  // namespace platform

// The level's intro runner: after a short delay a visible object travels along a path of its
// own; when it arrives, or as soon as the player fires, play begins (InGame).
class DelayedSplineFollower : public platform::Component {
 public:
  float delay = 2;  // seconds of game time before the run
  platform::Handle<platform::GameObject> movingObject;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartGame();
  // The track the runner follows (not a track of the chains).
  platform::TrackSpline* path() const;

 private:
  platform::Routine Follow();
  platform::Routine FadeOut();
  void SetMovingObjectVisible(bool visible);
  void SetEmission(bool on);

  platform::PathFollower* follower = nullptr;
  platform::Light* effectLight = nullptr;
  platform::ParticleSystem* particles = nullptr;
  float baseIntensity = 0;
  platform::Subscription shotSubscription;
};

}  // namespace quorb
