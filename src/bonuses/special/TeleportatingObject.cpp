/*
 * Marks its chain ball as dark energy and shows a slightly smaller plain ball inside the shell;
 * quiet removal undoes both. A trigger runs the base handling, then that same removal, then grows
 * the chain ball back to full size.
 */
#include "bonuses/special/TeleportatingObject.h"

#include "bonuses/special/SpecialBallLook.h"
#include "core/Ball.h"
#include "platform/tween/Tween.h"

namespace quorb {

using platform::Vec3;

void TeleportatingObject::OnSpecialBallInitialized() {
  const BallConfig& c = CurrBall->ballConfig();
  CurrBall->SetNewConfig(BallConfig{c.ballType, c.ballColor, c.bonusType, SpecialBallType::DarkEnergy}, false);
  _ballVisualInstantiated = SpecialBallLook::TakeInnerLook(*CurrBall, transform(), INNER_SCALE);
  // A punch left from an earlier use is ended before the scale is reset, or it could go on writing
  // over it.
  scaleTweener.Complete(false);
  transform()->SetLocalScale(Vec3::One());
  scaleTweener = platform::Tween::PunchScale(transform(), Vec3::One() * PUNCH, PUNCH_DURATION, 10, 1);
}

void TeleportatingObject::OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor) {
  SpecialBall::OnSpecialBallNormalTriggered(fromBonusBall, ballColor);
  // Held in a local because the ball is still needed after the removal, when CurrBall may be gone.
  Ball* ball = CurrBall;
  RemoveSpecialBallQuietly();
  scaleTweener.Complete(false);
  // Starts at the inner look's scale, so the plain ball takes over without a jump in size.
  ball->DoBounceScale(Vec3::One() * INNER_SCALE, Vec3::One(), GROW_DURATION);
}

void TeleportatingObject::RemoveSpecialBallQuietly() {
  // A second call does nothing, so the look is given back once.
  if (!IsAlive()) return;
  SpecialBallLook::GiveBack(_ballVisualInstantiated);
  const BallConfig& c = CurrBall->ballConfig();
  // Only the ball type returns to Common; the special kind stays readable in the config. The base
  // call comes last because these lines still need CurrBall.
  CurrBall->SetNewConfig(BallConfig{BallType::Common, c.ballColor, c.bonusType, c.specialBallType}, false);
  SpecialBall::RemoveSpecialBallQuietly();
}

}  // namespace quorb
