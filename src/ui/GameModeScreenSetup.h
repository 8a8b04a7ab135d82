#pragma once
// The game-mode screen on the screens' canvas: a card per mode (its name, what it plays like, a
// frame while selected), the free switches left, confirm and back. It opens by itself on a new
// player's first visit of the menu, and from the menu's mode button.
namespace quorb {

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class GameModeScreenSetup {
 public:
  static constexpr const char* SCREEN = "GameModeScreen";
  static constexpr const char* NEW_ORDER_TOGGLE = "ModeToggle_NewOrder";
  static constexpr const char* CLASSIC_TOGGLE = "ModeToggle_Classic";
  static constexpr const char* CONFIRM_BUTTON = "ModeConfirmButton";
  static constexpr const char* BACK_BUTTON = "ModeBackButton";
  static constexpr const char* FREE_SWITCHES = "FreeModeSwitches";

  // The screen under `root` (inactive); `holder` carries the first-launch opener.
  static platform::RectTransform* Build(platform::RectTransform* root, platform::GameObject* holder);
  // Styles the menu's mode button and its line by the chosen mode.
  static void StyleByMode(platform::GameObject* modeButton, platform::RectTransform* menu, float descriptionY);
};

}  // namespace quorb
