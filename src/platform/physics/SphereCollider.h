#pragma once
#include <memory>

#include "platform/physics/Collider.h"

class btSphereShape;

namespace quorb::platform {

// A sphere of `radius` around the collider's centre; the largest axis of the object's world
// scale scales the radius.
class SphereCollider final : public Collider {
 public:
  SphereCollider();
  ~SphereCollider() override;

  float radius() const { return localRadius; }
  void SetRadius(float value);

 private:
  btConvexShape& shape() override;
  void FitShape(Vec3 lossyScale) override;
  float InnerRadius() const override { return fittedRadius; }
  float SphereRadius() const override { return fittedRadius; }
  Vec3 ClosestPointAt(const btTransform& pose, Vec3 point) const override;

  std::unique_ptr<btSphereShape> sphere;
  float localRadius = 0.5f;
  float fittedRadius = 0.5f;
};

}  // namespace quorb::platform
