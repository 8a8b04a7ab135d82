#pragma once
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace quorb {

// Makes a reward chest's picture hop while the chest can be opened: a squash, a jump of JUMP
// canvas units with a stretch, the fall back and a small settling wobble, then a rest; still and
// at its place otherwise. The picture's rect transform is on the same object.
class ChestIconBounce : public platform::Component {
 public:
  static constexpr float JUMP = 60;
  static constexpr float REST = 1.0f;  // seconds between two hops

  bool bouncing = false;

  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Pose(platform::Vec2 scale, float lift);

  platform::Vec2 startPosition;
  float clock = 0;
};

}  // namespace quorb
