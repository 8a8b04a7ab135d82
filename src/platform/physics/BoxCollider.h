#pragma once
#include <memory>

#include "platform/physics/Collider.h"

class btBoxShape;

namespace quorb::platform {

// A box of edge lengths `size` around the collider's centre, turned with the object; the
// object's world scale scales each axis.
class BoxCollider final : public Collider {
 public:
  BoxCollider();
  ~BoxCollider() override;

  Vec3 size() const { return localSize; }
  void SetSize(Vec3 value);

 private:
  btConvexShape& shape() override;
  void FitShape(Vec3 lossyScale) override;
  float InnerRadius() const override;
  Vec3 ClosestPointAt(const btTransform& pose, Vec3 point) const override;

  std::unique_ptr<btBoxShape> box;
  Vec3 localSize{1, 1, 1};
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // fitted, in world units
};

}  // namespace quorb::platform
