#pragma once
// Fixture and probes shared by the physics tests: an engine with its physics world stepped
// once per 0.02 s frame, objects with colliders and bodies, and a component that logs the
// contact and overlap call-backs it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform::physics_test {

inline std::string Show(Vec3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  const float d = Vec3::Distance(actual, expected);
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Show(actual) << " is " << d << " from " << Show(expected);
}

struct ContactEntry {
  enum Kind { Collision, Trigger } kind;
  GameObject* self;
  Collider* other;
  ContactPoint contact;
  Vec3 relativeVelocity;
};
using ContactLog = std::vector<ContactEntry>;

class ContactProbe : public Component {
 public:
  explicit ContactProbe(ContactLog& log) : log(&log) {}
  void OnCollisionEnter(const Collision& c) override {
    log->push_back({ContactEntry::Collision, gameObject(), c.collider, c.contact, c.relativeVelocity});
    if (onCollision) onCollision(c);
  }
  void OnTriggerEnter(Collider& other) override {
    log->push_back({ContactEntry::Trigger, gameObject(), &other, {}, {}});
    if (onTrigger) onTrigger(other);
  }
  std::function<void(const Collision&)> onCollision;
  std::function<void(Collider&)> onTrigger;

 private:
  ContactLog* log;
};

// One 0.02 s frame is one fixed step.
constexpr float kStep = 0.02f;

class PhysicsFixture : public ::testing::Test {
 protected:
  ContactLog contacts;  // outlives the engine, whose shutdown still runs call-backs
  Engine engine;
  PhysicsSystem physics{engine};

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kStep);
  }

  GameObject* Sphere(const std::string& name, Vec3 position, float radius = 0.5f) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(position);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    return o;
  }
  GameObject* Box(const std::string& name, Vec3 position, Vec3 size) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(position);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }
  // A dynamic body without gravity, so that tests see only what they apply.
  static Rigidbody* Body(GameObject* o, float mass = 1, bool kinematic = false) {
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    rb->SetIsKinematic(kinematic);
    return rb;
  }
  ContactProbe* Probe(GameObject* o) { return o->AddComponent<ContactProbe>(contacts); }

  int CountFor(const GameObject* self, ContactEntry::Kind kind = ContactEntry::Collision) const {
    int n = 0;
    for (const ContactEntry& e : contacts) n += e.self == self && e.kind == kind;
    return n;
  }
};

}  // namespace quorb::platform::physics_test
