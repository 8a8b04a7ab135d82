#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsSystem.h"

namespace quorb::platform {
namespace {
constexpr float kMinRadius = 1e-4f;  // units; Bullet needs a sphere with some size
}  // namespace

SphereCollider::SphereCollider() : sphere(std::make_unique<btSphereShape>(0.5f)) {}

// The shape goes with this object, so the world must forget it first.
SphereCollider::~SphereCollider() { LeaveWorld(); }

void SphereCollider::SetRadius(float value) {
  if (localRadius == value) return;
  localRadius = value;
  SizeChanged();
}

btConvexShape& SphereCollider::shape() { return *sphere; }

void SphereCollider::FitShape(Vec3 s) {
  const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  fittedRadius = std::max(std::fabs(localRadius) * largest, kMinRadius);
  sphere->setUnscaledRadius(fittedRadius);
}

Vec3 SphereCollider::ClosestPointAt(const btTransform& pose, Vec3 point) const {
  const Vec3 c = FromBullet(pose.getOrigin());
  const Vec3 d = point - c;
  const float distance = d.Magnitude();
  return distance <= fittedRadius ? point : c + d * (fittedRadius / distance);
}

}  // namespace quorb::platform
