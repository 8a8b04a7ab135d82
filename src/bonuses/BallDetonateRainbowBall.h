#pragma once
#include "shooter/BallDetonateBase.h"

namespace quorb {

// The rainbow ball's listener: the hit is inserted like a plain ball's (which projectiles
// carry this kind is the templates' choice).
class BallDetonateRainbowBall : public BallDetonateBase {
 protected:
  void OnBallDetonated(float distance, const BallConfig& config, platform::Transform* visual,
                       platform::TrackSpline* track) override;
};

}  // namespace quorb
