#pragma once
#include <memory>
#include <span>

#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/EngineSystem.h"

namespace quorb::platform {

class Collider;
class Engine;
class GameObject;
class Rigidbody;

// The physics world of one engine (every scene shares it), on Bullet. Each fixed step:
// body-less colliders and kinematic bodies take their transforms' poses, forces added since
// the last step are applied, Bullet steps once, dynamic bodies write their poses back, and
// the contacts and overlaps that began are collected: pairs found touching, and what a fast
// body met along its path in the step (so a shot that passes a thin trigger, or is turned
// aside by the first ball it meets, reports it). After FixedUpdate they are delivered, the
// earliest first: OnCollisionEnter / OnTriggerEnter to the live components of both objects,
// once per pair until the two part. A pair is dropped if either collider has been destroyed,
// disabled or deactivated before its turn; once it is under way, each side still hears of
// it while its own collider is live. Call-backs may switch off or destroy anything.
//
// Create it after the Engine and before any collider, and let it go before the Engine (as a
// member declared after it); it registers itself with the engine. The newest living one is
// the one colliders join and Physics queries.
class PhysicsSystem final : public EngineSystem {
 public:
  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  static PhysicsSystem* Current();

  void OnPhysicsStep(float dt) override;
  void OnAfterFixedUpdate() override;

  Vec3 gravity() const;
  void SetGravity(Vec3 value);

  // The queries behind the static Physics class; `hitTriggers` is already resolved.
  bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, int layerMask, bool hitTriggers) const;
  bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                  bool hitTriggers) const;
  int OverlapSphere(Vec3 position, float radius, std::span<Collider*> results, int layerMask, bool hitTriggers) const;

  // Bullet objects in the world, and touching pairs as of the last step (tests, benchmarks).
  int ObjectCount() const;
  int TouchingPairCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct World;

  // Brings the object's colliders and body in line with which of them are live now.
  void Refresh(GameObject& object);
  // Takes a body or collider out and puts it back, after a change of kind or flags.
  void Reenter(Rigidbody& body);
  void Reenter(Collider& collider);
  // A collider's size changed: refit its shape and bounds (and its body's mass spread).
  void SizeChanged(Collider& collider);
  // Called from destructors, in case a component goes without its OnDisable.
  void Detach(Collider& collider);
  void Detach(Rigidbody& body);

  Engine* engine;
  PhysicsSystem* previous;
  std::unique_ptr<World> world;
};

}  // namespace quorb::platform
