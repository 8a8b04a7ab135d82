#pragma once
// Colours the particles on its object like the ball the gun holds now: by colour for a plain
// ball, by bonus for a bonus ball; anything else (or a ball without an entry) is white.
#include <vector>

#include "core/BallConfig.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class ParticleSystem;
}  // namespace platform

class ParticleColorSetter : public platform::Component {
 public:
  struct BallColorBasedColor {
    BallConfig ballConfig;
    platform::Color color = platform::Color::White();
  };

  // [SECTION] Editor-set values
  std::vector<BallColorBasedColor> BallColorBasedColors;

  // The colour for a ball held by the gun.
  platform::Color ColorFor(const BallConfig& ball) const;
  platform::Color currentColor() const { return _currColor; }

  void Awake() override;
  void Update() override;

 private:
  void Apply(bool force);

  platform::Handle<platform::ParticleSystem> particles;
  platform::Color _currColor = platform::Color::White();
};

}  // namespace quorb
