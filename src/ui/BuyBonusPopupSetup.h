#pragma once
// The in-level shop on the level's canvas: a "+" on each button of the permanent stock (rewind,
// laser, repaint) and the popup that sells that bonus's pack for gold, with the player's gold.
namespace quorb {

namespace platform {
class RectTransform;
}  // namespace platform

class BuyBonusPopupSetup {
 public:
  static constexpr const char* POPUP = "BuyBonusPopup";
  static constexpr const char* BUY_BUTTON = "BuyBonusBuy";
  static constexpr const char* CLOSE_BUTTON = "BuyBonusClose";
  static constexpr const char* NOT_ENOUGH_GOLD = "BuyBonusNotEnoughGold";
  // The "+" of a bonus button: its name and the button's own.
  static constexpr const char* PLUS_BUTTON = "BuyPlus";
  static constexpr float PLUS_SIZE = 64;

  // The "+" in the upper left corner of a bonus button.
  static void AddPlus(platform::RectTransform* bonusButton, int bonusType);
  // The popup and its controller under `root`; drawn over everything else of the canvas.
  static void Build(platform::RectTransform* root);
};

}  // namespace quorb
