#pragma once
// A chain ball with rules of its own: a child object of an ordinary chain Ball whose record is
// switched to Special, carrying the look and reacting to the ball's two trigger events. The
// kinds (slime, dark energy, bubble gum, potion) derive from it.
#include <string>

#include "core/BallColor.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

class Ball;
class SpecialBallsController;

class SpecialBall : public platform::Component {
 public:
  Ball* CurrBall = nullptr;
  std::string explosionTemplate;  // pooled effect shown when the special ball is triggered
  // The play field counts colorForCheck among the colours on the field, so the gun keeps
  // offering it.
  bool needAddColorToAvaliable = false;
  // The look stands upright on the screen whichever way its ball's track runs (a flask's cork
  // on top, slime dripping down).
  bool keepUpright = true;

  SpecialBallsController* specialBallController() const;
  BallColor colorForCheck() const { return _colorForCheck; }
  // Whether it rides on its chain ball: from its set-up until it is removed. CurrBall stays
  // set after the removal, for the kind's rule to finish with the chain ball.
  bool IsAlive() const { return _alive; }

  void InitializeSpecialBall(SpecialBallsController* owner);

  void LateUpdate() override;

  virtual void OnSpecialBallInitialized() {}
  // The base shows the explosion effect; the kinds call it first and then act.
  virtual void OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor);
  virtual void OnSpecialBallHitTriggered() {}
  // Leaves the chain ball without removing it or playing anything: tells the controller,
  // drops the handlers and the ball's link, and gives this object back to the pool.
  virtual void RemoveSpecialBallQuietly();

 protected:
  void ShowExplosion() const;

 private:
  platform::Handle<SpecialBallsController> _specialBallController;
  BallColor _colorForCheck = BallColor::Red;
  bool _alive = false;
  platform::Subscription normalTrigger;
  platform::Subscription hitTrigger;
};

}  // namespace quorb
