#pragma once
// Puts the two reward chests on the home screen and the chest screen over it: the star chest
// (its counter of stars towards 20, then "Open") and the level chest (the level that opens it,
// then "Open") side by side under the menu's buttons, and the full-screen opening with its three
// reward slots, the skip and the claim button. The star chest's counter is its card: stars
// earned elsewhere wait until the player gets back to the home screen, and fly in there.
//
// StateScreensSetup calls HomeChestsSetup::Build(root, holder) once the main menu stands.
#include "platform/math/Vec2.h"

namespace quorb {

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class HomeChestsSetup {
 public:
  static constexpr const char* STAR_CHEST_BUTTON = "StarChestButton";
  static constexpr const char* LEVEL_CHEST_BUTTON = "LevelChestButton";
  static constexpr const char* STAR_COUNTER = "StarCounter";
  static constexpr const char* REACH_LEVEL_TEXT = "ReachLevelText";
  static constexpr const char* CHEST_SCREEN = "ChestScreen";
  static constexpr const char* CLAIM_BUTTON = "ClaimButton";
  static constexpr const char* REWARD_ITEM = "RewardItem";  // followed by 0, 1, 2

  // Sizes and places in the 1080x1920 reference canvas: the cards stand side by side, CARD_X off
  // the centre line, CARD_BOTTOM above the home screen's bottom edge.
  static constexpr platform::Vec2 CARD_SIZE{440, 330};
  static constexpr float CARD_X = 250;
  static constexpr float CARD_BOTTOM = 28;
  // Nothing of them above this line (under the menu's last button): on a short screen they shrink.
  static constexpr float CARDS_CEILING = -590;

  // `root` is the screens' canvas, `holder` its object that stays active; the home screen is the
  // root's child named StateScreensSetup::MAIN_MENU.
  static void Build(platform::RectTransform* root, platform::GameObject* holder);
};

}  // namespace quorb
