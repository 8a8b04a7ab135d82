#pragma once
// The gun's effects and looks: the launcher of the mode (GunModel), which kicks back on every
// shot, and a glow round the ball it holds that takes
// that ball's colour. The composition root dresses the gun once the gun and the ball
// components table stand.
namespace quorb {

class ShooterEffects {
 public:
  static void Dress();
};

}  // namespace quorb
