/*
 * Passes the play field's questions on to the special ball, taking null as nothing to remove and
 * no colour; the colour is written only when the answer is true.
 */
#include "bonuses/special/SpecialBallsLinkAnswer.h"

#include "bonuses/special/SpecialBall.h"

namespace quorb {

void SpecialBallsLinkAnswer::RemoveSpecialBallQuietly(SpecialBall* ball) {
  if (ball) ball->RemoveSpecialBallQuietly();
}

bool SpecialBallsLinkAnswer::SpecialBallColorForCheck(const SpecialBall* ball, BallColor* color) const {
  if (!ball || !ball->IsAlive() || !ball->needAddColorToAvaliable) return false;
  if (color) *color = ball->colorForCheck();
  return true;
}

}  // namespace quorb
