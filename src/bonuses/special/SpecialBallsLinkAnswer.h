#pragma once
// The special balls' answer to the play field's questions about them: a chain ball that goes
// back to the pool asks its special ball to go quietly, and the field's colour list asks which
// colour a special ball counts as (a flask keeps its colour offered).
#include "core/ports/SpecialBallLink.h"

namespace quorb {

class SpecialBallsLinkAnswer : public SpecialBallLink {
 public:
  void RemoveSpecialBallQuietly(SpecialBall* ball) override;
  bool SpecialBallColorForCheck(const SpecialBall* ball, BallColor* color) const override;
};

}  // namespace quorb
