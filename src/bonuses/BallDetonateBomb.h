#pragma once
#include <vector>

#include "platform/physics/Physics.h"
#include "shooter/BallDetonateBase.h"

namespace quorb {

class Ball;

namespace platform {
class Collider;
}  // namespace platform

// The bomb's listener: every plain ball on its track within `bombRadius` of the blast is
// removed in one removal made by a bonus (a glowing one frees its bonus as it goes), and every
// special ball there is told it was hit by a bonus. Bonus and Final balls are left alone.
class BallDetonateBomb : public BallDetonateBase {
 public:
  float bombRadius = 1.6f;  // world units
  int layerMask = platform::Physics::kAllLayers;

  // The balls in reach of a blast at `at`, sorted into the special ones and the plain ones
  // (in the order the query found them). Shared with the colour bomb.
  static void BallsInReach(platform::Vec3 at, float radius, int layerMask, std::vector<platform::Collider*>& found,
                           std::vector<Ball*>* special, std::vector<Ball*>& plain);

 protected:
  void OnBallDetonated(float distance, const BallConfig& config, platform::Transform* visual,
                       platform::TrackSpline* track) override;

 private:
  std::vector<platform::Collider*> found;
  std::vector<Ball*> special;
  std::vector<Ball*> plain;
};

}  // namespace quorb
