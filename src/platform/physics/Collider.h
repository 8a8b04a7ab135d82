#pragma once
#include <cstdint>
#include <memory>

#include "platform/events/Event.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

class btCollisionObject;
class btConvexShape;
class btTransform;

namespace quorb::platform {

class PhysicsSystem;
class Rigidbody;

// Base of the collider components (SphereCollider, BoxCollider). A collider takes part in
// physics while it is enabled and its object active: alone it follows its transform every
// step (like a kinematic body); with an enabled Rigidbody on the same object it is that
// body's shape. One collider per body: further colliders on a body's object are ignored.
// Colliders on child objects are not part of a parent's body.
//
// The world scale of the object scales the shape. Contacts and overlaps reach the components
// of both objects as OnCollisionEnter and OnTriggerEnter.
class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports overlaps but pushes nothing and is never pushed.
  bool isTrigger() const { return trigger; }
  void SetIsTrigger(bool value);
  // Offset of the shape's centre in the object's local space.
  Vec3 center() const { return localCenter; }
  void SetCenter(Vec3 value);
  Rigidbody* attachedRigidbody() const { return body; }

  // Overlaps that go on and end, for what needs more than the begin. Raised, at the end of
  // the physics step, on both colliders of a pair of which at least one is a trigger, with
  // the other collider: stay once per step while they overlap (not in the step they begin),
  // exit once when they part or when the other one leaves the physics world (disabled,
  // deactivated or destroyed; a destroyed one is not reported). The physics system raises them.
  Event<PhysicsSystem, Collider&> onTriggerStay{"onTriggerStay"};
  Event<PhysicsSystem, Collider&> onTriggerExit{"onTriggerExit"};

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  // Call after changing the size: refits the shape and tells the world.
  void SizeChanged();
  // Takes the collider out of the world; a subclass calls it before its shape goes.
  void LeaveWorld();

 private:
  friend class PhysicsSystem;
  friend class Rigidbody;

  virtual btConvexShape& shape() = 0;
  // Resizes the shape to the collider's size times the object's world scale.
  virtual void FitShape(Vec3 lossyScale) = 0;
  // Radius of the largest sphere inside the fitted shape.
  virtual float InnerRadius() const = 0;
  // The fitted radius if the shape is a sphere (queries then solve it exactly), else 0.
  virtual float SphereRadius() const { return 0; }
  // The point of the fitted shape placed at `pose` that is nearest to `point` (the point
  // itself when it is inside).
  virtual Vec3 ClosestPointAt(const btTransform& pose, Vec3 point) const = 0;

  // World pose of the shape's centre and the object's world scale, from the transform.
  void ReadPose(Vec3& position, Quat& rotation, Vec3& scale) const;

  PhysicsSystem* system = nullptr;            // the world whose contact records name it
  Rigidbody* body = nullptr;                  // the body whose shape it is
  std::unique_ptr<btCollisionObject> object;  // its own Bullet object while it has no body
  bool ownInWorld = false;
  int listIndex = -1;  // place in the world's list of body-less colliders
  bool trigger = false;
  Vec3 localCenter{};
  // What Bullet was last given, so that colliders that did not move cost almost nothing.
  // The newest pose stamp along the transform's chain when last synced: while no link of the
  // chain is written again, the world pose has not changed.
  std::uint64_t syncedStamp = 0;
  Vec3 syncedPosition{};
  Quat syncedRotation{};
  Vec3 fittedScale{1, 1, 1};
};

}  // namespace quorb::platform
