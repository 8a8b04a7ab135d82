/*
 * Maps bonuses to icon paths and dresses images as buttons or cards by setting their sprite and
 * tint.
 */
#include "ui/UiSkin.h"

#include "core/BonusType.h"
#include "platform/ui/Image.h"

namespace quorb {

const char* UiSkin::BonusIcon(BonusType type) {
  switch (type) {
    case BonusType::Bomb: return "sprites/bonus_bomb.png";
    case BonusType::ColorBomb: return "sprites/bonus_color_bomb_blue.png";
    case BonusType::Rewind: return "sprites/bonus_rewind.png";
    case BonusType::Laser: return "sprites/bonus_laser.png";
    case BonusType::TimePause: return "sprites/bonus_time_pause.png";
    case BonusType::Repaint: return "sprites/bonus_repaint.png";
    case BonusType::None: break;
  }
  // None, like a value outside the enum, leaves the switch and ends here, so the result is never
  // null.
  return "";
}

void UiSkin::StyleButton(platform::Image& image, platform::Color color) {
  image.sprite = BUTTON;
  image.color = color;
}

void UiSkin::StyleCard(platform::Image& image) {
  image.sprite = CARD;
  // White overwrites any earlier tint.
  image.color = platform::Color::White();
}

}  // namespace quorb
