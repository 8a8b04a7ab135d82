#pragma once
#include "shooter/BallDetonateBase.h"

namespace quorb {

// The plain ball's listener: the hit becomes an insertion into the chain that was struck.
class BallDetonateSimple : public BallDetonateBase {
 protected:
  void OnBallDetonated(float distance, const BallConfig& config, platform::Transform* visual,
                       platform::TrackSpline* track) override;
};

}  // namespace quorb
