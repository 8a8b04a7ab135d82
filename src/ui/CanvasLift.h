#pragma once
// Lifts a canvas over the others while any of its small screens is shown: the settings, the
// lives screens and the mode choice then cover the corner bar of the services canvas, which
// otherwise draws over every state screen. Each shown screen holds the lift (Hold/Release
// count), so a screen opened over another keeps it until both are gone.
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Canvas;
}  // namespace platform

class CanvasLift : public platform::Component {
 public:
  int liftedOrder = 0;  // the canvas's sorting order while a screen holds the lift

  void Awake() override;
  void Hold();
  void Release();

 private:
  platform::Canvas* canvas = nullptr;
  int normalOrder = 0;
  int holders = 0;
};

}  // namespace quorb
