#pragma once
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Graphic;
}  // namespace platform

// A widget that, each time it is shown, swells and fades out (a bubble's pop), then hides.
class UiPopFade : public platform::Component {
 public:
  float duration = 0.35f;  // seconds
  float growTo = 1.8f;     // of its own size

  void OnEnable() override;
  void Update() override;

 private:
  platform::Graphic* graphic = nullptr;
  float age = 0;
};

}  // namespace quorb
