#pragma once
#include "platform/ui/TextMeasurer.h"

namespace quorb::platform {

// Every character (UTF-8 code point) is `advance` x the font size wide and lines are
// `lineHeight` x the size apart. Stands in for the renderer's glyph metrics where there is no
// font (headless runs), close enough for a proportional font's average letter.
class MonospaceTextMeasurer : public TextMeasurer {
 public:
  explicit MonospaceTextMeasurer(float advance = 0.5f, float lineHeight = 1.2f)
      : advanceRatio(advance), lineRatio(lineHeight) {}

  float Width(std::string_view utf8, float fontSize) const override;
  float LineHeight(float fontSize) const override { return lineRatio * fontSize; }

 private:
  float advanceRatio;
  float lineRatio;
};

}  // namespace quorb::platform
