#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsSystem.h"

namespace quorb::platform {
namespace {
constexpr float kMinHalfExtent = 1e-4f;  // units
constexpr float kDefaultMargin = 0.04f;  // Bullet's usual collision margin, in units
}  // namespace

// A unit box that FitShape scales: its half extents then equal the scaling.
BoxCollider::BoxCollider() : box(std::make_unique<btBoxShape>(btVector3(1, 1, 1))) { FitShape({1, 1, 1}); }

// The shape goes with this object, so the world must forget it first.
BoxCollider::~BoxCollider() { LeaveWorld(); }

void BoxCollider::SetSize(Vec3 value) {
  if (localSize == value) return;
  localSize = value;
  SizeChanged();
}

btConvexShape& BoxCollider::shape() { return *box; }

void BoxCollider::FitShape(Vec3 s) {
  halfExtents = {std::max(std::fabs(localSize.x * s.x) * 0.5f, kMinHalfExtent),
                 std::max(std::fabs(localSize.y * s.y) * 0.5f, kMinHalfExtent),
                 std::max(std::fabs(localSize.z * s.z) * 0.5f, kMinHalfExtent)};
  box->setLocalScaling(ToBullet(halfExtents));
  // Bullet's margin lies inside the box; a thin box needs a thinner one.
  box->setMargin(std::min(kDefaultMargin, 0.5f * InnerRadius()));
}

float BoxCollider::InnerRadius() const { return std::min({halfExtents.x, halfExtents.y, halfExtents.z}); }

Vec3 BoxCollider::ClosestPointAt(const btTransform& pose, Vec3 point) const {
  btVector3 local = pose.invXform(ToBullet(point));
  local.setValue(std::clamp(local.x(), -halfExtents.x, halfExtents.x),
                 std::clamp(local.y(), -halfExtents.y, halfExtents.y),
                 std::clamp(local.z(), -halfExtents.z, halfExtents.z));
  return FromBullet(pose * local);
}

}  // namespace quorb::platform
