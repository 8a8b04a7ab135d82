#pragma once
// Small builders for the code-made screens: a dimming panel, a label in the player's language,
// a button with such a label. Sizes and positions are in the 1080x1920 reference canvas,
// relative to the parent's centre.
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorb::platform {
class Button;
class RectTransform;
class Text;
}  // namespace quorb::platform

namespace quorb {

class UiWidgets {
 public:
  static constexpr platform::Color LABEL_COLOR{0.97f, 0.97f, 1, 1};
  static constexpr platform::Color DIM_COLOR{0.02f, 0.03f, 0.06f, 0.85f};

  struct Place {
    platform::Vec2 size;
    platform::Vec2 position{};
  };

  // A full-size panel of `color` over its parent; it takes every press that lands on it.
  static platform::RectTransform* Panel(const char* name, platform::RectTransform* parent, platform::Color color);
  // A centred label: the translation of `key` (empty: none, for a number set by code), showing
  // `text` until the tables answer.
  static platform::Text* Label(const char* name, platform::RectTransform* parent, const char* key, const char* text,
                               float fontSize, Place place);
  // A coloured button with a centred label filling it.
  static platform::Button* TextButton(const char* name, platform::RectTransform* parent, const char* key,
                                      const char* text, float fontSize, Place place, platform::Color color);
};

}  // namespace quorb
