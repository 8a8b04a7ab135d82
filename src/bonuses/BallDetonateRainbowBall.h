#pragma once
#include "shooter/BallDetonateSimple.h"

namespace quorb {

// The rainbow ball's listener: its hit is inserted exactly as a plain ball's is (which
// projectiles carry this kind is the templates' choice).
class BallDetonateRainbowBall : public BallDetonateSimple {};

}  // namespace quorb
