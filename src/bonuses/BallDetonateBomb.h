#pragma once
#include "bonuses/BallDetonateInReach.h"

namespace quorb {

// The bomb's listener: every plain ball on its track within `bombRadius` of the blast is
// removed in one removal made by a bonus (a glowing one frees its bonus as it goes), and every
// special ball there is told it was hit by a bonus. Bonus and Final balls are left alone.
class BallDetonateBomb : public BallDetonateInReach {
 protected:
  void OnBallDetonated(float distance, const BallConfig& config, platform::Transform* visual,
                       platform::TrackSpline* track) override;
};

}  // namespace quorb
