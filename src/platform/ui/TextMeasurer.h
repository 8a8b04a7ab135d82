#pragma once
#include <cstdint>
#include <string_view>

namespace quorb::platform {

// Font metrics the UI needs to wrap and align text; the renderer's glyph atlas provides them,
// tests use a fixed-width stand-in.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width in pixels of a UTF-8 run at this pixel size.
  virtual float Width(std::string_view utf8, float fontSize) const = 0;
  // Distance between baselines at this pixel size.
  virtual float LineHeight(float fontSize) const = 0;
};

}  // namespace quorb::platform
