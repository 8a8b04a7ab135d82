#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// Widens a full-screen picture to the screen's shape: on activation its x scale becomes its y
// scale times the screen's width over height, kept within 1…2.
class SpriteAspectRatio : public platform::Component {
 public:
  static constexpr float MIN_X_SCALE = 1;
  static constexpr float MAX_X_SCALE = 2;

  void OnEnable() override;
};

}  // namespace quorb
