/*
 * Measures width by counting UTF-8 code points; bytes of the form 10xxxxxx continue a character
 * and add nothing.
 */
#include "platform/ui/MonospaceTextMeasurer.h"

namespace quorb::platform {

float MonospaceTextMeasurer::Width(std::string_view utf8, float fontSize) const {
  int codePoints = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
  return static_cast<float>(codePoints) * advanceRatio * fontSize;
}

}  // namespace quorb::platform
