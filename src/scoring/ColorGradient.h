#pragma once
#include <vector>

#include "platform/math/Color.h"

namespace quorb {

// A colour gradient over 0…1: colour keys blended linearly, the end keys held beyond them.
class ColorGradient {
 public:
  struct Key {
    float time;  // 0…1
    platform::Color color;
  };

  ColorGradient() = default;
  // Keys in rising time order.
  explicit ColorGradient(std::vector<Key> keys) : keys(std::move(keys)) {}

  // White without keys.
  platform::Color Evaluate(float time) const;

 private:
  std::vector<Key> keys;
};

}  // namespace quorb
