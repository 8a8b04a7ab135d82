#pragma once
#include "platform/math/Vec3.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {

// Where a ray or a swept sphere first met a collider.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;          // on the collider's surface
  Vec3 normal;         // the surface's outward normal there
  float distance = 0;  // from the query's origin along its direction

  Transform* transform() const { return collider ? collider->transform() : nullptr; }
  Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

}  // namespace quorb::platform
