/*
 * Passes a collider's changes on to the physics world. Setters ignore an unchanged value, store a
 * new one and notify the world only while `system` is set; enabling and disabling have the world
 * refresh the whole object.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {

Collider::~Collider() { LeaveWorld(); }

void Collider::LeaveWorld() {
  if (system) system->Detach(*this);
}

void Collider::SetIsTrigger(bool value) {
  if (trigger == value) return;
  trigger = value;
  if (system) system->Reenter(*this);
}

void Collider::SetCenter(Vec3 value) {
  if (localCenter == value) return;
  localCenter = value;
  if (system) system->SizeChanged(*this);
}

void Collider::SizeChanged() {
  // Refits with the last fitted scale, before the world hears of the new size.
  FitShape(fittedScale);
  if (system) system->SizeChanged(*this);
}

void Collider::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Current()) {
    s->Refresh(*gameObject());
    return;
  }
  // Shared by all colliders, so the warning appears once per run.
  static bool told = false;
  if (!told) Log::Warning("a collider was enabled with no physics world: colliders do nothing until one exists");
  told = true;
}

void Collider::OnDisable() {
  if (PhysicsSystem* s = system ? system : PhysicsSystem::Current()) s->Refresh(*gameObject());
}

void Collider::ReadPose(Vec3& position, Quat& rotation, Vec3& scale) const {
  const Transform* t = gameObject()->transform();
  position = t->position();
  rotation = t->rotation();
  scale = t->lossyScale();
  // The offset is local, so it is scaled, then rotated: centre (1, 0, 0) at scale 2, turned 90
  // degrees about +y, adds (0, 0, -2).
  if (localCenter != Vec3{}) position += rotation * Vec3::Scale(scale, localCenter);
}

}  // namespace quorb::platform
