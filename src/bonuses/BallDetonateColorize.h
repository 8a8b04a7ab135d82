#pragma once
#include "bonuses/BallDetonateInReach.h"

namespace quorb {

// The colour bomb's listener: every plain ball on its track within `bombRadius` of the hit
// takes the colour of the fired ball, with the colour-change effect. It removes nothing itself
// and its own ball is not inserted.
class BallDetonateColorize : public BallDetonateInReach {
 public:
  BallDetonateColorize() { bombRadius = 1.8f; }

 protected:
  void OnBallDetonated(float distance, const BallConfig& config, platform::Transform* visual,
                       platform::TrackSpline* track) override;
};

}  // namespace quorb
