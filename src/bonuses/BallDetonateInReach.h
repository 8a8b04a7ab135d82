#pragma once
#include <vector>

#include "platform/physics/Physics.h"
#include "shooter/BallDetonateBase.h"

namespace quorb {

class Ball;

namespace platform {
class Collider;
}  // namespace platform

// Base of the listeners whose hit acts on every ball within a reach of where the projectile
// struck (the bomb, the colour bomb): it gathers the balls there that stand on their tracks.
class BallDetonateInReach : public BallDetonateBase {
 public:
  float bombRadius = 1.6f;  // world units
  int layerMask = platform::Physics::kAllLayers;

 protected:
  // Fills `plain` (and `special`, when asked) with the Common (and Special) balls on their
  // tracks within `bombRadius` of this object, in the order the query found them; Bonus and
  // Final balls are left out.
  void GatherInReach(bool withSpecial);

  std::vector<Ball*> special;
  std::vector<Ball*> plain;

 private:
  std::vector<platform::Collider*> found;
};

}  // namespace quorb
