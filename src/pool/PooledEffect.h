#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// A short effect that goes back to the pool by itself after `lifetime` seconds of game time.
class PooledEffect : public platform::Component {
 public:
  float lifetime = 0.5f;

  void OnEnable() override { age = 0; }
  void Update() override;

 private:
  float age = 0;
};

}  // namespace quorb
