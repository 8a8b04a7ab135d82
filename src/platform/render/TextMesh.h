#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace quorb::platform {

enum class TextAnchor : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// Text drawn in the object's xy plane (reading along +x, facing −z towards the main camera),
// from the renderer's glyph atlas. Lines break at '\n' only.
class TextMesh final : public Renderer {
 public:
  enum class Alignment : std::uint8_t { Left, Center, Right };

  std::string text;
  // Height of one line of text in world units (before the object's scale).
  float characterSize = 1;
  Color color = Color::White();
  // Which point of the text block sits at the object's origin.
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Alignment alignment = Alignment::Center;
  float lineSpacing = 1;

  void SetText(std::string value) { text = std::move(value); }

  static const std::vector<TextMesh*>& all();

 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Material DefaultMaterial() const override;

 private:
  std::int32_t liveSlot = -1;
};

}  // namespace quorb::platform
