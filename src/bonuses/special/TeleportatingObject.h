#pragma once
// Dark energy: a ball charged with dark energy around its plain look. Any trigger discharges
// it into the plain ball of its colour; its controller makes the charge jump to a neighbour.
#include "bonuses/special/SpecialBall.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

class TeleportatingObject : public SpecialBall {
 public:
  static constexpr float INNER_SCALE = 0.9f;
  static constexpr float PUNCH = -0.1f;          // of the scale, on every axis, when it appears
  static constexpr float PUNCH_DURATION = 1.0f;  // seconds
  static constexpr float GROW_DURATION = 1.0f;   // seconds of the elastic grow when discharged

  platform::GameObject* ballVisualInstantiated() const { return _ballVisualInstantiated.Get(); }

  void OnSpecialBallInitialized() override;
  void OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor) override;
  void RemoveSpecialBallQuietly() override;

 private:
  platform::Handle<platform::GameObject> _ballVisualInstantiated;
  platform::TweenHandle scaleTweener;
};

}  // namespace quorb
