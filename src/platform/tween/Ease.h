#pragma once
#include <cstdint>

namespace quorb::platform {

// Easing curves for tweens: how the eased fraction follows the linear fraction of a tween's
// time. Every curve starts exactly at 0 and ends exactly at 1; Back and Elastic overshoot in
// between. OutQuad is the default of new tweens.
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

}  // namespace quorb::platform
