#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace quorb::platform {

// A directional light (shining along its transform's +z) or a point light (fading to nothing
// at `range`). The renderer uses the first few live lights, directional ones first.
class Light final : public Component {
 public:
  enum class Type : std::uint8_t { Directional, Point };

  Type type = Type::Point;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;

  static const std::vector<Light*>& all();

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int32_t liveSlot = -1;
};

}  // namespace quorb::platform
