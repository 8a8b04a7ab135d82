#pragma once
// The pieces every screen is built of, in the 1080x1920 reference canvas: labels in the player's
// language, coloured buttons that click with the UI's sound, full-screen panels.
#include <string>

#include "core/GameState.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorb {

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

class UiWidgets {
 public:
  static const platform::Color LABEL_COLOR;
  // The dimming background of a panel shown over a screen.
  static const platform::Color DIM_COLOR;

  // A size and a place relative to the parent's centre.
  struct Place {
    platform::Vec2 size;
    platform::Vec2 position{};
  };

  // A label filling `parent` that shows the translation of `key` (`text`, the English one, until
  // the tables answer; an empty key keeps `text` as it stands).
  static platform::Text* Label(platform::RectTransform* parent, const char* key, const char* text, float fontSize);
  // A text of its own `size`, centred on `position` of its parent's centre.
  static platform::Text* Caption(const char* name, platform::RectTransform* parent, platform::Vec2 size,
                                 platform::Vec2 position, const char* key, const char* text, float fontSize);
  // A button with a coloured background and a label; it plays the UI click.
  static platform::GameObject* Button(const char* name, platform::RectTransform* parent, platform::Vec2 size,
                                      platform::Color color, const char* key, const char* text, float fontSize);
  // The same, setting `state` when clicked.
  static platform::GameObject* StateButton(const char* name, platform::RectTransform* parent, platform::Vec2 size,
                                           platform::Color color, const char* key, const char* text, float fontSize,
                                           GameState state);
  // The same, going back to the state before the current one (resume from the pause).
  static platform::GameObject* PreviousStateButton(const char* name, platform::RectTransform* parent,
                                                   platform::Vec2 size, platform::Color color, const char* key,
                                                   const char* text, float fontSize);
  // A child of its own `size`, centred on `position` of its parent's centre.
  static platform::RectTransform* Rect(const char* name, platform::RectTransform* parent, platform::Vec2 size,
                                       platform::Vec2 position);
  // A picture on `rt`: `sprite` (none: a plain fill) tinted `color`; it takes presses only when
  // `raycast` says so.
  static platform::Image* Picture(platform::RectTransform* rt, const char* sprite, platform::Color color,
                                  bool raycast = false);
  // An inactive full-screen panel of one colour, which takes every press meant for what lies below.
  static platform::RectTransform* Panel(const char* name, platform::RectTransform* parent, platform::Color color);
  // A centred label at `place` that wraps within its width: the translation of `key` (empty:
  // none, for a text set by code), showing `text` until the tables answer.
  static platform::Text* Label(const char* name, platform::RectTransform* parent, const char* key, const char* text,
                               float fontSize, Place place);
  // A coloured button at `place` with a one-line label filling it; it plays the UI click.
  static platform::Button* TextButton(const char* name, platform::RectTransform* parent, const char* key,
                                      const char* text, float fontSize, Place place, platform::Color color);
};

}  // namespace quorb
