#pragma once
// A text that fades in whenever its object is activated and is invisible the moment it is
// deactivated. Works on a world text or a screen text on the same object.
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

class TextFader : public platform::Component {
 public:
  // [SECTION] Editor-set values
  float duration = 1;  // seconds
  platform::Ease ease = platform::Ease::Linear;

  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::TweenHandle fade;
};

}  // namespace quorb
