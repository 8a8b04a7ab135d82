#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Renderer.h"

namespace quorb::platform {

// A textured quad in the object's xy plane, facing −z (towards the main camera). `sprite` is
// a PNG under assets/; a file that cannot be read draws plain white (one warning per file).
class SpriteRenderer final : public Renderer {
 public:
  std::string sprite;
  Color color = Color::White();
  // World size; 0 on an axis takes the picture's pixels divided by pixelsPerUnit.
  Vec2 size{0, 0};
  float pixelsPerUnit = 100;
  bool flipX = false, flipY = false;
  // Part of the picture to show (0..1, origin bottom left).
  Vec2 uvMin{0, 0}, uvMax{1, 1};

  static const std::vector<SpriteRenderer*>& all();

 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Material DefaultMaterial() const override;

 private:
  std::int32_t liveSlot = -1;
};

}  // namespace quorb::platform
