#pragma once
// The in-level read-outs and bonus buttons of the level's screen, laid out for portrait screens
// against a canvas 1080 units wide (9:16 gives it 1920 units of height, 9:21 2520):
//   - a top bar: the level number, the score, the star bar with its three stars and the bar of
//     the level's balls come so far (the pause button sits at its right end);
//   - under it, the clock of a running time pause;
//   - a bottom bar of six bonus buttons: Bomb, ColorBomb, TimePause (the level stock, with their
//     bubbles), Rewind, Laser, Repaint (the permanent stock, resting a moment after use);
//   - the picker of bonuses to bring into the next level, shown between levels;
//   - the flight of won bonuses from the field to their buttons.
// The camera keeps the play field between the two bars (PlayAreaFraming).
//
// LevelHudSetup::Build calls BonusHudSetup::Build(canvas) on the level's canvas.
#include <array>

#include "core/BonusType.h"
#include "platform/math/Vec2.h"

namespace quorb {

namespace platform {
class Canvas;
class TemplateRegistry;
}  // namespace platform

class BonusHudSetup {
 public:
  static constexpr const char* TOP_BAR = "TopBar";
  static constexpr const char* BONUS_BAR = "BonusBar";
  static constexpr const char* BONUS_PICKER = "BonusPicker";
  static constexpr const char* FLY_IN = "BonusFlyIn";
  static constexpr const char* TIME_PAUSE_CLOCK = "TimePauseClock";
  static constexpr const char* FLY_ICON_TEMPLATE = "BonusFlyIcon";

  // Canvas units (1080 wide).
  static constexpr float TOP_BAR_HEIGHT = 150;
  static constexpr float BOTTOM_BAR_HEIGHT = 210;
  static constexpr float BUTTON_SIZE = 150;   // a finger's width on a phone
  static constexpr float BUTTON_SPACING = 24;
  static constexpr float PICKER_BUTTON_SIZE = 150;

  // The buttons from left to right.
  static constexpr std::array<BonusType, 6> BUTTON_ORDER{BonusType::Bomb,   BonusType::ColorBomb, BonusType::TimePause,
                                                         BonusType::Rewind, BonusType::Laser,     BonusType::Repaint};
  // Seconds a button rests after an immediate bonus.
  static float CooldownOf(BonusType type);
  static const char* SpriteOf(BonusType type);
  // The button object's name: "Bonus_" and the type's name.
  static std::string ButtonName(BonusType type);

  static void RegisterTemplates(platform::TemplateRegistry& templates);
  static void Build(platform::Canvas& canvas);
};

}  // namespace quorb
