/*
 * Forwards static calls to whichever physics world is current, looked up afresh on each call, so
 * nothing here outlives a world. The trigger option is settled to a plain bool before a query
 * reaches the world.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsSystem.h"

namespace quorb::platform {
namespace {

bool SeesTriggers(QueryTriggerInteraction t) {
  // The global flag is read at query time, so changing it affects the next UseGlobal query; an
  // explicit option ignores it.
  return t == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers : t == QueryTriggerInteraction::Collide;
}

}  // namespace

bool Physics::queriesHitTriggers = true;

Vec3 Physics::gravity() {
  const PhysicsSystem* s = PhysicsSystem::Current();
  return s ? s->gravity() : Vec3{};
}

void Physics::SetGravity(Vec3 value) {
  // Without a world the value is dropped, and a world created later starts with its own default of
  // -9.81 on y.
  if (PhysicsSystem* s = PhysicsSystem::Current()) s->SetGravity(value);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  const PhysicsSystem* s = PhysicsSystem::Current();
  // On a miss, or with no world, `hit` keeps its old contents, so read it only after true.
  return s && s->Raycast(origin, direction, &hit, maxDistance, layerMask, SeesTriggers(triggers));
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  const PhysicsSystem* s = PhysicsSystem::Current();
  return s && s->Raycast(origin, direction, nullptr, maxDistance, layerMask, SeesTriggers(triggers));
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
  const PhysicsSystem* s = PhysicsSystem::Current();
  // A radius of zero or less is cast as a plain ray.
  return s && s->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, SeesTriggers(triggers));
}

int Physics::OverlapSphere(Vec3 position, float radius, std::span<Collider*> results, int layerMask,
                           QueryTriggerInteraction triggers) {
  const PhysicsSystem* s = PhysicsSystem::Current();
  return s ? s->OverlapSphere(position, radius, results, layerMask, SeesTriggers(triggers)) : 0;
}

}  // namespace quorb::platform
