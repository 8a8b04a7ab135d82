#pragma once
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace quorb {

// Turns its object about its local axes at a steady rate (a spinning token, a tumbling gem).
class RandomRotation : public platform::Component {
 public:
  platform::Vec3 RotateSpeed{10, 10, 10};  // degrees per second about x, y, z

  void Awake() override;
  void Update() override;

 private:
  platform::Vec3 localRotationBase{};  // Euler degrees
};

}  // namespace quorb
