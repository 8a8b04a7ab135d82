#pragma once
#include <string>

#include "core/BallColor.h"

namespace quorb {

// A picture for one ball colour.
struct ColorSprite {
  BallColor color = BallColor::Red;
  std::string sprite;
};

}  // namespace quorb
