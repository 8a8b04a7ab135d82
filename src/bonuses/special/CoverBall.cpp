/*
 * Switches the chain ball's record to slime and back to plain, with a shrunken look borrowed from
 * the pool in between. Unwrapping detaches this object first and only then makes the ball Common
 * and lets it grow from the inner look's size.
 */
#include "bonuses/special/CoverBall.h"

#include "bonuses/special/SpecialBallLook.h"
#include "core/Ball.h"

namespace quorb {

using platform::Vec3;

void CoverBall::OnSpecialBallInitialized() {
  const BallConfig& c = CurrBall->ballConfig();
  CurrBall->SetNewConfig(BallConfig{c.ballType, c.ballColor, c.bonusType, SpecialBallType::Slime}, false);
  _ballVisualInstantiated = SpecialBallLook::TakeInnerLook(*CurrBall, transform(), INNER_SCALE);
}

void CoverBall::OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor) {
  SpecialBall::OnSpecialBallNormalTriggered(fromBonusBall, ballColor);
  Ball* ball = CurrBall;
  RemoveSpecialBallQuietly();
  const BallConfig& c = ball->ballConfig();
  ball->SetNewConfig(BallConfig{BallType::Common, c.ballColor, c.bonusType, c.specialBallType}, false);
  ball->DoBounceScale(Vec3::One() * INNER_SCALE, Vec3::One(), GROW_DURATION);
  SpecialBallLook::Play(DRIP_SOUND);
}

void CoverBall::RemoveSpecialBallQuietly() {
  if (!IsAlive()) return;
  // Has to precede the base call, which pools this object: the inner look is parented to it and
  // would go along.
  SpecialBallLook::GiveBack(_ballVisualInstantiated);
  SpecialBall::RemoveSpecialBallQuietly();
}

}  // namespace quorb
