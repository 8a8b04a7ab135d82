#pragma once
// Moves its object back and forth between where it was created and an end point, at `speed`
// trips per second (one trip takes 1 / speed seconds).
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class GameObject;
}  // namespace platform

class MovingObject : public platform::Component {
 public:
  // [SECTION] Editor-set values
  platform::Handle<platform::GameObject> endPointTransf;
  float speed = 5;

  void Awake() override;
  void Update() override;

 private:
  platform::Vec3 startPos{};
  platform::Vec3 endPos{};
  float unclampedPos = 0;
};

}  // namespace quorb
