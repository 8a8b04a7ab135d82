#pragma once
#include <string>
#include <string_view>

#include "platform/math/Vec3.h"
#include "platform/physics/ContactPoint.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {

class Collider;
class Rigidbody;

// What OnCollisionEnter hands to the components of one object of a touching pair: the other
// side, and where the two first touched. The pointers are valid for the call only.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;    // its body, or nullptr when it has none
  ContactPoint contact;              // the first contact point
  // The other's velocity minus this one's at the start of the step in which they met.
  Vec3 relativeVelocity;

  Transform* transform() const { return gameObject->transform(); }
  const std::string& tag() const { return gameObject->tag; }
  bool CompareTag(std::string_view t) const { return gameObject->CompareTag(t); }
};

}  // namespace quorb::platform
