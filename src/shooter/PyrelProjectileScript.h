#pragma once
#include <string>
#include <vector>

#include "core/BallConfig.h"
#include "core/ProjectileParticles.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/physics/ContactPoint.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class GameObject;
class SphereCollider;
class TrackProjector;
class TrackSpline;
class Transform;
}  // namespace platform

// A fired ball in flight. It carries the ball's record and look, one track projector per
// track riding on it, and turns its first contact with a chain ball into a hit report (the
// struck track and the distance of the hit from that track's start). Then it bursts and goes
// back to the pool.
// Its trail, muzzle flash and impact templates (`projectileParticle`, `muzzleParticle`,
// `impactParticle`) come with ProjectileParticles.
class PyrelProjectileScript : public platform::Component, public ProjectileParticles {
 public:
  // distance along the track, the fired ball, its look, the struck track (nullptr: none).
  platform::Event<PyrelProjectileScript, float, BallConfig, platform::Transform*, platform::TrackSpline*> OnBallDetonated{
      "OnBallDetonated"};

  float LifeTime = 3;         // seconds
  float colliderRadius = 1;   // given to the sphere collider on creation
  float collideOffset = 0.15f;
  bool activateAnyway = false;  // bonus projectiles: every contact reports and bursts
  // Size of the fired ball's look in flight: the looks come from the pool at their template's
  // size, and a chain ball's own scale is what makes them ball-sized there.
  float ballVisualScale = 1;

  const BallConfig& ballConfig() const { return _ballConfig; }
  void SetBallConfig(const BallConfig& config) { _ballConfig = config; }
  bool Exploded() const { return exploded; }
  bool Triggered() const { return triggered; }
  // Claims the projectile: no more contacts (the collider goes off); false turns it back on.
  void SetTriggered(bool value);
  platform::GameObject* ballVisual() const { return _ballVisual.Get(); }
  const std::vector<platform::TrackProjector*>& projectors() const { return projectorArray; }
  float currLifetime() const { return _currLifetime; }

  void SetProjectileSettings(const BallConfig& config, const std::string& visualTemplate,
                             const std::vector<platform::TrackProjector*>& projectors,
                             platform::Transform* spawnPoint);
  void Initialize(platform::Transform* spawnPoint);
  void Explode(bool fromCollision, const platform::ContactPoint& contact, bool forseRemoveVisual);
  void DisableProjector();
  void StartLevelLoading();

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

 private:
  BallConfig _ballConfig;
  platform::Handle<platform::GameObject> _ballVisual;
  std::vector<platform::TrackProjector*> projectorArray;  // pooled objects: they outlive the flight
  platform::Handle<platform::GameObject> _projectileParticleSpawned;
  platform::SphereCollider* sphereCollider = nullptr;
  float _currLifetime = 0;
  bool exploded = false;
  bool triggered = false;
  platform::Subscription levelLoadSubscription;
};

}  // namespace quorb
