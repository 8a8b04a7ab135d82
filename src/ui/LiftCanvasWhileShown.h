#pragma once
// On a small screen: holds its canvas's lift (CanvasLift) for as long as the screen is shown.
#include "platform/scene/Component.h"

namespace quorb {

class CanvasLift;

class LiftCanvasWhileShown : public platform::Component {
 public:
  CanvasLift* lift = nullptr;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool holding = false;
};

}  // namespace quorb
