#pragma once
// Pops its object on every activation: a punch of its scale, or (with no punch set) a grow
// from `scale` to the scale it was made with. Deactivating it finishes the animation at once.
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

class UISpriteAnimationOnEnable : public platform::Component {
 public:
  static constexpr int VIBRATO = 10;
  static constexpr float ELASTICITY = 1;
  static constexpr float ZERO_PUNCH = 1e-10f;  // squared length below which there is no punch

  platform::Vec3 punchScale{1, 1, 1};
  platform::Vec3 scale{0, 0, 0};
  platform::Ease ease = platform::Ease::Linear;
  float _duration = 0.5f;  // seconds

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Vec3 madeScale;
  platform::TweenHandle animation;
};

}  // namespace quorb
