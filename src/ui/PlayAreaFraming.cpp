#include "ui/PlayAreaFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"

namespace quorb {

// The bars are set after the component is added: the first framing waits for them.
void PlayAreaFraming::Start() {
  camera = gameObject()->GetComponent<platform::Camera>();
  Frame(platform::Screen::width(), platform::Screen::height());
}

void PlayAreaFraming::LateUpdate() {
  const int w = platform::Screen::width(), h = platform::Screen::height();
  if (w != framedWidth || h != framedHeight) Frame(w, h);
}

void PlayAreaFraming::Frame(int width, int height) {
  framedWidth = width;
  framedHeight = height;
  if (!camera || width <= 0 || height <= 0) return;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The HUD canvas fits its reference area: on a portrait screen it keeps its width and its
  // height in canvas units grows with the screen's; on a wider one it keeps its height.
  const float unitsHigh = std::max(canvasHeight, canvasWidth / aspect);
  const float top = topBar / unitsHigh, bottom = bottomBar / unitsHigh;
  const float band = std::max(0.1f, 1 - top - bottom);  // share of the height left to the field
  const float areaHeight = areaMax.y - areaMin.y;
  const float areaWidth = areaMax.x - areaMin.x + 2 * sideMargin;
  // The whole area must fit both ways: the taller the screen, the more the width decides.
  const float visible = std::max(areaHeight / band, areaWidth / aspect);
  camera->fieldOfView = 2 * std::atan(visible / (2 * distance)) * platform::Mathf::Rad2Deg;
  const float spare = visible * band - areaHeight;  // shared above and below the area
  const float lowest = areaMin.y - bottom * visible - spare / 2;
  const float centreX = (areaMin.x + areaMax.x) / 2;
  transform()->SetPosition({centreX, lowest + visible / 2, -distance});
}

}  // namespace quorb
