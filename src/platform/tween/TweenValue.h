#pragma once

namespace quorb::platform {

// Up to four channels of a tweened value: x y z (w), r g b a, or one float in v[0].
struct TweenValue {
  float v[4] = {0, 0, 0, 0};

  float& operator[](int i) { return v[i]; }
  float operator[](int i) const { return v[i]; }
};

}  // namespace quorb::platform
