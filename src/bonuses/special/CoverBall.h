#pragma once
// Slime: a ball wrapped in slime, its plain look shown small inside. Any trigger unwraps it
// into the plain ball of its colour, which grows back to full size and can then be matched.
#include "bonuses/special/SpecialBall.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

class CoverBall : public SpecialBall {
 public:
  static constexpr float INNER_SCALE = 0.65f;  // of the ball: the plain look inside the slime
  static constexpr float GROW_DURATION = 1.0f;  // seconds of the elastic grow when unwrapped
  static constexpr const char* DRIP_SOUND = "vfx_slime_drip";

  platform::GameObject* ballVisualInstantiated() const { return _ballVisualInstantiated.Get(); }

  void OnSpecialBallInitialized() override;
  void OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor) override;
  void RemoveSpecialBallQuietly() override;

 private:
  platform::Handle<platform::GameObject> _ballVisualInstantiated;
};

}  // namespace quorb
