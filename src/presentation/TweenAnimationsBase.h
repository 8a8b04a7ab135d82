#pragma once
// What the punch animations share: on their trigger the object goes back to the local pose it
// had at creation (running tweens killed), then moves by the set vectors over `duration` (a
// punch that springs back, or a tween to them). A vector of (almost) zero is left out.
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

class TweenAnimationsBase : public platform::Component {
 public:
  // [SECTION] Editor-set values
  float duration = 0.5f;  // seconds
  platform::Ease ease = platform::Ease::OutSine;
  int vibrato = 10;
  bool punch = true;  // false: tween to the vectors as local values (where the trigger allows)
  platform::Vec3 rotateOne{};    // Euler degrees
  platform::Vec3 localPosOne{};  // world units
  platform::Vec3 localScaleOne{};

  void Awake() override;

 protected:
  // Back to the base pose, with every tween of this animation killed.
  void ResetPose();
  // ResetPose, then the animation: punches, or tweens to the vectors.
  void Play(bool asPunch);

 private:
  platform::TweenHandle Animate(int which, platform::Vec3 v, bool asPunch);

  platform::Vec3 basePosition{};
  platform::Vec3 baseRotation{};
  platform::Vec3 baseScale{1, 1, 1};
  platform::TweenHandle tweens[3];
};

}  // namespace quorb
