#pragma once
#include <vector>

#include "platform/physics/Physics.h"
#include "shooter/BallDetonateBase.h"

namespace quorb {

class Ball;

namespace platform {
class Collider;
}  // namespace platform

// The colour bomb's listener: every plain ball on its track within `bombRadius` of the hit
// takes the colour of the fired ball, with the colour-change effect. It removes nothing itself
// and its own ball is not inserted.
class BallDetonateColorize : public BallDetonateBase {
 public:
  float bombRadius = 1.8f;  // world units
  int layerMask = platform::Physics::kAllLayers;

 protected:
  void OnBallDetonated(float distance, const BallConfig& config, platform::Transform* visual,
                       platform::TrackSpline* track) override;

 private:
  std::vector<platform::Collider*> found;
  std::vector<Ball*> plain;
};

}  // namespace quorb
