#pragma once
// The popups that end a level, on the screens' canvas: the level-complete popup (its score count,
// star bar, flying stars and the next-level and menu buttons), shown in LevelComplete, and the
// out-of-time offer (the second-chance panel the screens' manager opens), with the player's gold.
#include "platform/math/Vec2.h"

namespace quorb {

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class LevelEndPopupsSetup {
 public:
  static constexpr const char* SECOND_CHANCE_PANEL = "SecondChancePanel";
  static constexpr const char* SECOND_CHANCE_POPUP = "SecondChancePopup";
  static constexpr const char* SECOND_CHANCE_VIEW = "SecondChanceViewLevel";
  static constexpr const char* REWIND_BUTTON = "SecondChanceRewind";
  static constexpr const char* GIVE_UP_BUTTON = "SecondChanceGiveUp";
  static constexpr const char* VIEW_LEVEL_BUTTON = "SecondChanceViewButton";
  static constexpr const char* BACK_TO_OFFER_BUTTON = "SecondChanceBack";
  static constexpr const char* NOT_ENOUGH_GOLD = "NotEnoughGold";
  static constexpr const char* COMPLETE_SKIP = "CompleteSkip";
  static constexpr const char* COMPLETE_CONTENT = "CompleteContent";

  // The level-complete popup under `root` (inactive); `nextLevel` and `menu` are its buttons,
  // made by the caller under the popup's content, which this moves into place.
  static platform::RectTransform* BuildComplete(const char* name, platform::RectTransform* root);
  static void AddCompleteButtons(platform::RectTransform* popup, platform::GameObject* nextLevel,
                                 platform::GameObject* menu);
  // The second-chance panel under `root` (inactive).
  static platform::RectTransform* BuildSecondChance(platform::RectTransform* root);
};

}  // namespace quorb
