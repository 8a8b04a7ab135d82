/*
 * Keeps a body's settings and its Bullet counterpart in line, whether or not the body is in a
 * world. Mass, kind and gravity changes go through the world's Reenter when there is one, while
 * drag is only stored for the step to read. Velocities are written to Bullet at once, but forces
 * gather in two pending sums until the next step.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {
constexpr float kMinMass = 1e-7f;  // kilograms; zero would make Bullet treat the body as fixed
}  // namespace

// Bullet keeps only a raw pointer to the empty shape, so the shape must be declared before the
// body: members are destroyed in reverse order and the body goes first.
Rigidbody::Rigidbody() : emptyShape(std::make_unique<btEmptyShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(bodyMass, nullptr, emptyShape.get(), btVector3(1, 1, 1));
  // Drag is applied by the step itself (see SetDrag), not by Bullet's damping.
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  rb = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
  if (system) system->Detach(*this);
}

void Rigidbody::SetMass(float value) {
  bodyMass = std::max(value, kMinMass);
  if (system) system->Reenter(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
  if (kinematic == value) return;
  kinematic = value;
  rb->setLinearVelocity(btVector3(0, 0, 0));
  rb->setAngularVelocity(btVector3(0, 0, 0));
  // Pushes gathered under the old kind are dropped with the velocities, so none shows up after the
  // switch.
  pendingForce = pendingVelocityChange = {};
  if (system) system->Reenter(*this);
}

void Rigidbody::SetUseGravity(bool value) {
  if (gravity == value) return;
  gravity = value;
  if (system) system->Reenter(*this);
}

void Rigidbody::SetDrag(float value) { linearDrag = std::max(value, 0.0f); }
void Rigidbody::SetAngularDrag(float value) { rotationalDrag = std::max(value, 0.0f); }

Vec3 Rigidbody::velocity() const { return FromBullet(rb->getLinearVelocity()); }
Vec3 Rigidbody::angularVelocity() const { return FromBullet(rb->getAngularVelocity()); }

void Rigidbody::SetVelocity(Vec3 value) {
  if (kinematic) return;
  rb->setLinearVelocity(ToBullet(value));
  // Bullet does not wake a sleeping body when its velocity is set, so without this it would stay
  // put.
  if (system) rb->activate();
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
  if (kinematic) return;
  rb->setAngularVelocity(ToBullet(value));
  if (system) rb->activate();
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (system) return FromBullet(rb->getWorldTransform().getOrigin());
  const Transform* t = gameObject()->transform();
  Vec3 p = t->position();
  if (const Collider* c = gameObject()->GetComponent<Collider>())
    p += t->rotation() * Vec3::Scale(t->lossyScale(), c->center());
  return p;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic) return;
  // Both sums are independent of mode once filled: with mass 2, an Acceleration of 3 adds 6 to the
  // force, and an Impulse of 10 adds 5 to the velocity change.
  switch (mode) {
    case ForceMode::Force: pendingForce += force; break;
    case ForceMode::Acceleration: pendingForce += force * bodyMass; break;
    case ForceMode::Impulse: pendingVelocityChange += force / bodyMass; break;
    case ForceMode::VelocityChange: pendingVelocityChange += force; break;
  }
  if (system) rb->activate();
}

void Rigidbody::AddExplosionForce(float explosionForce, Vec3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  if (kinematic) return;
  const Vec3 centre = worldCenterOfMass();
  const float distance = Vec3::Distance(centre, explosionPosition);
  if (explosionRadius > 0 && distance > explosionRadius) return;
  // With radius 10 and distance 4 the falloff is 0.6, so a force of 500 pushes with 300.
  const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
  Vec3 direction = (centre - (explosionPosition - Vec3{0, upwardsModifier, 0})).Normalized();
  if (direction == Vec3{}) direction = Vec3::Up();  // a body right at the blast goes up
  AddForce(direction * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const { return system && !kinematic && !rb->isActive(); }

void Rigidbody::WakeUp() {
  if (system && !kinematic) rb->activate(true);
}

void Rigidbody::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Current()) s->Refresh(*gameObject());
}

void Rigidbody::OnDisable() {
  // The world the body is in comes first, since a newer one may be current by now.
  if (PhysicsSystem* s = system ? system : PhysicsSystem::Current()) s->Refresh(*gameObject());
  pendingForce = pendingVelocityChange = {};
}

}  // namespace quorb::platform
