#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// On creation its scene object stays active with the chance `enableChance`, else it is
// switched off (content that appears on some copies only).
class RandomEnabler : public platform::Component {
 public:
  float enableChance = 0.5f;  // 0…1

  void Awake() override;
};

}  // namespace quorb
