#pragma once
#include <cstdint>

#include "platform/tween/TweenValue.h"

namespace quorb::platform {

// The offset curves of punch and shake tweens. Both start and end at a zero offset, so a
// finished (or completed) punch or shake leaves its target exactly where it began.
class Vibration {
 public:
  // A punch: out to `punch`, then back and forth with falling strength until it rests.
  // `vibrato` swings per second (at least two swings in all); `elasticity` 0 … 1 is how far
  // the back swings go past the rest value (0: never past it). `t` is the eased fraction.
  static TweenValue Punch(const TweenValue& punch, int channels, int vibrato, float elasticity, float duration,
                          float t);
  // A shake: jumps between random offsets of up to `strength` per channel, `vibrato` jumps per
  // second; each jump turns by 180° ± `randomness` degrees from the last. With two channels
  // the jumps stay in the x-y plane, with three they also tilt out of it. With `fadeOut` the
  // jumps shrink towards the end. The same seed gives the same shake.
  static TweenValue Shake(const TweenValue& strength, int channels, int vibrato, float randomness, bool fadeOut,
                          float duration, std::uint32_t seed, float t);
};

}  // namespace quorb::platform
