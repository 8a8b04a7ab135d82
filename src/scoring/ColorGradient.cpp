/*
 * Finds the two neighbouring keys around a time and blends their colours.
 */
#include "scoring/ColorGradient.h"

namespace quorb {

platform::Color ColorGradient::Evaluate(float time) const {
  if (keys.empty()) return platform::Color::White();
  if (time <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    if (time > b.time) continue;
    const Key& a = keys[i - 1];
    const float span = b.time - a.time;
    // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4, a quarter of the way from a to b.
    return span > 0 ? platform::Color::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
  }
  return keys.back().color;
}

}  // namespace quorb
