#pragma once
// Keeps the play area in view between the HUD's top and bottom bars on any screen: the camera's
// field of view and height follow the window's shape, so a tall phone (9:21) sees the whole
// width of the field, a landscape window the whole height (the background fills its sides), and
// no bar ever covers the tracks or the gun.
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class Camera;
}  // namespace platform

class PlayAreaFraming : public platform::Component {
 public:
  // The area every level keeps its tracks and gun in (world units, the plane z = 0).
  platform::Vec2 areaMin{-6.25f, -8.75f};
  platform::Vec2 areaMax{6.25f, 12.5f};
  float sideMargin = 0.25f;  // world units kept free on either side
  float distance = 19.5f;    // world units in front of the plane
  // Of the HUD canvas, in its units. The canvas fits its reference area in the window: at least
  // `canvasWidth` units wide and `canvasHeight` high, the longer way growing with the window.
  float topBar = 0;
  float bottomBar = 0;
  float canvasWidth = 1080;
  float canvasHeight = 1920;

  // Aims the camera for a window of `width` x `height` pixels.
  void Frame(int width, int height);

  void Start() override;
  void LateUpdate() override;

 private:
  platform::Camera* camera = nullptr;
  int framedWidth = 0;
  int framedHeight = 0;
};

}  // namespace quorb
