#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace quorb::platform {

// A picture that fills the whole target behind every 3D object, scaled to cover it with its
// proportions kept (cut at the sides or top and bottom). The first live one is drawn.
class BackgroundImage final : public Component {
 public:
  std::string sprite;  // PNG under assets/; empty = plain colour
  Color color = Color::White();

  static const std::vector<BackgroundImage*>& all();

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int32_t liveSlot = -1;
};

}  // namespace quorb::platform
