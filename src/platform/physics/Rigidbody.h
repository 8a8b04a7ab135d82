#pragma once
#include <memory>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/Component.h"

class btEmptyShape;
class btRigidBody;

namespace quorb::platform {

class Collider;
class PhysicsSystem;

// A simulated body on its object; its shape is the first enabled collider on the same object
// (without one it still moves but touches nothing). A dynamic body is moved by the physics
// step, which writes its pose back into the transform; setting the transform teleports it.
// A kinematic body follows its transform every step and pushes dynamic bodies without being
// pushed. Dynamic bodies always use continuous collision detection, so fast shots cannot
// pass through what they meet.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return bodyMass; }
  void SetMass(float value);  // kept above a small positive minimum
  bool isKinematic() const { return kinematic; }
  // Turning a body dynamic starts it at rest.
  void SetIsKinematic(bool value);
  bool useGravity() const { return gravity; }
  void SetUseGravity(bool value);
  // Each step the velocity is multiplied by 1 / (1 + drag × step); the angular one likewise.
  float drag() const { return linearDrag; }
  void SetDrag(float value);
  float angularDrag() const { return rotationalDrag; }
  void SetAngularDrag(float value);

  // World space, units per second (radians per second for the angular one). A kinematic
  // body reports the speed at which it followed its transform in the last step; setting its
  // velocity does nothing.
  Vec3 velocity() const;
  void SetVelocity(Vec3 value);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 value);
  // The body's centre: the transform's position moved by the collider's centre.
  Vec3 worldCenterOfMass() const;

  // What is added is applied in the next physics step; the velocity reads the same until
  // then. Forces on a kinematic body are ignored; on a body whose object is not active yet
  // they wait for it, so that a component's OnEnable can push a body that wakes with it.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // A push away from `explosionPosition` of strength `explosionForce`, falling off linearly
  // to nothing at `explosionRadius` from the body's centre (no effect beyond it; radius 0
  // means full strength at any distance). The direction is taken from a point
  // `upwardsModifier` below the explosion, which lifts what it throws.
  void AddExplosionForce(float explosionForce, Vec3 explosionPosition, float explosionRadius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  friend class Collider;

  std::unique_ptr<btEmptyShape> emptyShape;  // the shape while no collider gives one
  std::unique_ptr<btRigidBody> rb;
  PhysicsSystem* system = nullptr;  // the world it is in, if any
  Collider* collider = nullptr;     // whose shape it uses
  int listIndex = -1;
  float bodyMass = 1;
  float linearDrag = 0;
  float rotationalDrag = 0.05f;
  bool kinematic = false;
  bool gravity = true;
  Vec3 pendingForce{};           // newtons, for the next step
  Vec3 pendingVelocityChange{};  // for the start of the next step
  // Set by the step: velocity at its start (dynamic) or of following (kinematic), the pose
  // before it, the move it would make if nothing were in its way, and the pose read back
  // from the transform after writing it.
  Vec3 stepVelocity{};
  Vec3 stepMotion{};
  Vec3 stepStartPosition{};
  Quat stepStartRotation{};
  Vec3 writtenPosition{};
  Quat writtenRotation{};
  Vec3 fittedScale{1, 1, 1};
  // Continuous collision: the share of a step's motion past which the body is swept, and
  // whether this step's path was found empty before the step (then nothing sweeps it).
  float ccdThreshold = 0;
  bool pathClear = false;
  bool movedThisStep = false;  // kinematic: its transform took it somewhere new for this step
};

}  // namespace quorb::platform
