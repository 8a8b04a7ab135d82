#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// Keeps its object's front (the −z side, which texts and sprites show) towards the main camera.
class LookAtCamera : public platform::Component {
 public:
  void Update() override;
};

}  // namespace quorb
