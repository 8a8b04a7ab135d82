#pragma once
// The one style of every screen: the pictures of buttons, cards and icons (drawn by
// tools/sprites/make-sprites.py) and the colours they are tinted with. A button is the light
// skin picture tinted with its colour, so every button shares the bevel, gloss and edge; a card
// (a popup's body) is the dark glass panel with its gold rim.
#include <cstdint>

#include "platform/math/Color.h"

namespace quorb {

namespace platform {
class Image;
}  // namespace platform

enum class BonusType : std::int32_t;

class UiSkin {
 public:
  static constexpr const char* BUTTON = "sprites/skin_button.png";
  static constexpr const char* CARD = "sprites/skin_panel.png";
  static constexpr const char* ICON_COIN = "sprites/icon_coin.png";
  static constexpr const char* ICON_LIFE = "sprites/icon_life.png";
  static constexpr const char* ICON_STAR = "sprites/star.png";
  static constexpr const char* ICON_STAR_EMPTY = "sprites/star_empty.png";
  static constexpr const char* ICON_CHEST = "sprites/icon_chest.png";

  // Button colours by role.
  static constexpr platform::Color PRIMARY{0.22f, 0.66f, 0.42f, 1};    // play, next level
  static constexpr platform::Color SECONDARY{0.32f, 0.44f, 0.78f, 1};  // mode, resume
  static constexpr platform::Color PLAIN{0.36f, 0.4f, 0.54f, 1};       // settings, menu, quit
  static constexpr platform::Color DANGER{0.82f, 0.3f, 0.26f, 1};      // give up, no
  static constexpr platform::Color TITLE{1.0f, 0.86f, 0.45f, 1};       // titles
  static constexpr platform::Color GOLD{1.0f, 0.82f, 0.3f, 1};         // gold figures and prices
  static constexpr platform::Color DIM{0.02f, 0.03f, 0.07f, 0.72f};    // behind a popup

  // The icon of a bonus ("sprites/bonus_*.png"); the colour bomb's in its blue.
  static const char* BonusIcon(BonusType type);

  // Gives `image` the button skin in `color`.
  static void StyleButton(platform::Image& image, platform::Color color);
  // Gives `image` the card skin (a popup's body).
  static void StyleCard(platform::Image& image);
};

}  // namespace quorb
