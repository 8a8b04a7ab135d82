#pragma once
#include "core/BallColor.h"

namespace quorb {

class SpecialBall;

// A chain ball that carries a special ball asks it to go quietly when the ball leaves, and the
// colour list of the field asks which colour a special ball counts as. Neutral: no special
// balls, so nothing to remove and no colour.
class SpecialBallLink {
 public:
  virtual ~SpecialBallLink() = default;
  virtual void RemoveSpecialBallQuietly(SpecialBall* /*ball*/) {}
  // True, with the colour, when the special ball counts a colour as present on the tracks.
  virtual bool SpecialBallColorForCheck(const SpecialBall* /*ball*/, BallColor* /*color*/) const { return false; }
};

}  // namespace quorb
