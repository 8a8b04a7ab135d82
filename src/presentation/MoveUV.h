#pragma once
// Scrolls a texture of its renderer's material with game time (flowing light, conveyor looks).
#include <string>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class Renderer;
}  // namespace platform

class MoveUV : public platform::Component {
 public:
  // [SECTION] Editor-set values
  float scrollSpeed = 0.5f;  // texture widths per second along u; 0 keeps u
  float scrollSpeedY = 0;    // along v
  std::string textureParamName = "_MainTex";

  void Awake() override;
  void Update() override;

 private:
  platform::Handle<platform::Renderer> rend;
  int textureParam = 0;
  platform::Vec2 originalOffset{};
};

}  // namespace quorb
