#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace quorb::platform {

enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };

// A UTF-8 label. With `horizontalOverflow` = Wrap the text breaks at spaces to fit the
// rectangle's width (a word wider than the whole line breaks between characters); '\n' always
// breaks. With `verticalOverflow` = Truncate only the lines that fit the height are drawn.
// Labels don't take pointer events unless `raycastTarget` is set, so they never swallow a
// press meant for the control or the play area under them.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 32;  // canvas units
  TextAlign alignment = TextAlign::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  float lineSpacing = 1;

  // The lines as last laid out (empty before the first layout).
  const std::vector<std::string>& lines() const { return laidLines; }
  // Height of the laid-out lines in canvas units.
  float preferredHeight() const { return laidLineHeight * static_cast<float>(laidLines.size()); }

  // Breaks `text` into lines no wider than `maxWidth` (measured at `size`), reusing `out`'s
  // strings; a width of 0 or less breaks at '\n' only.
  static void WrapLines(std::string_view text, float maxWidth, float size, const TextMeasurer& measurer,
                        std::vector<std::string>& out);

  bool FillCommand(UiDrawCommand& command, const Rect& localRect, float pixelScale,
                   const TextMeasurer& measurer) override;

 private:
  void Relayout(const Rect& localRect, const TextMeasurer& measurer);

  std::vector<std::string> laidLines;
  float laidLineHeight = 0;
  // What the cached lines were made from; a change in any of them lays the text out again.
  std::string laidText;
  float laidSize = -1, laidWidth = -1, laidHeight = -1, laidSpacing = -1;
  HorizontalWrapMode laidHorizontal = HorizontalWrapMode::Wrap;
  VerticalWrapMode laidVertical = VerticalWrapMode::Overflow;
  const TextMeasurer* laidMeasurer = nullptr;
};

}  // namespace quorb::platform
