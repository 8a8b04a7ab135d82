#pragma once
#include <limits>
#include <span>

#include "platform/math/Vec3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace quorb::platform {

class Collider;

// Queries of the current physics world (PhysicsSystem::Current()); with no world they find
// nothing. They see the colliders where the last physics step put them, plus those enabled
// since. Layer masks have bit n set for GameObject::layer n. Colliders that overlap the
// start of a ray or a sweep are not reported by it. None of them allocates.
class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = ~0;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Whether queries with QueryTriggerInteraction::UseGlobal see triggers.
  static bool queriesHitTriggers;

  static Vec3 gravity();
  static void SetGravity(Vec3 value);

  // The nearest collider along the ray within maxDistance (infinite distances are cut at
  // 10,000 units). `direction` need not be of unit length.
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The first collider met by a sphere of `radius` moved from `origin` along `direction`.
  // hit.distance is how far the sphere's centre went; hit.point lies on the collider.
  static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Fills `results` with the colliders that touch or lie inside the sphere, in no particular
  // order, and returns how many it wrote: at most results.size(), the rest are dropped.
  static int OverlapSphere(Vec3 position, float radius, std::span<Collider*> results, int layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace quorb::platform
