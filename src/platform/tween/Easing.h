#pragma once
#include "platform/tween/Ease.h"

namespace quorb::platform {

// The easing curves themselves, for tweens and for code that wants an eased value directly.
class Easing {
 public:
  // The eased fraction at linear fraction `t`; t is clamped to 0 … 1, and the ends are exact.
  static float Evaluate(Ease ease, float t);
  // from + (to − from) × Evaluate(ease, t).
  static float Value(float from, float to, float t, Ease ease) { return from + (to - from) * Evaluate(ease, t); }
  static const char* Name(Ease ease);
};

}  // namespace quorb::platform
