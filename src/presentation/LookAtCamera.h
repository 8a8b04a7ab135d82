#pragma once
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Renderer;
}  // namespace platform

// Keeps its object's front (the −z side, which texts and sprites show) towards the main camera.
class LookAtCamera : public platform::Component {
 public:
  // When set, the object is turned only while this renderer is on: a colour-blind symbol, which
  // every ball carries, costs nothing while the setting is off. It is turned again in the frame
  // its renderer comes back, before that frame is drawn.
  const platform::Renderer* onlyWhileShown = nullptr;

  void Update() override;
};

}  // namespace quorb
