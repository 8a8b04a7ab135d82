#pragma once
// The game's input actions: the maps "Common" and "Gameplay" over keyboard and mouse,
// gamepad, touch and joystick. The head-mounted (XR) scheme is declared, but its bindings are
// left out: the game has no head-mounted play.
#include <memory>

#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"

namespace quorb {

class QuorbInputMap {
 public:
  QuorbInputMap();

  platform::InputActionAsset& asset() { return *inputAsset; }

  struct CommonActions {
    platform::InputActionMap* map = nullptr;
    platform::InputAction* Menu = nullptr;
    platform::InputAction* Recenter = nullptr;
    platform::InputAction* Look = nullptr;
    platform::InputAction* Escape = nullptr;
    platform::InputAction* Scroll = nullptr;
    platform::InputAction* HmdState = nullptr;
    platform::InputAction* Move = nullptr;
    platform::InputAction* UiTap = nullptr;
    void Enable() { map->Enable(); }
    void Disable() { map->Disable(); }
  } Common;

  struct GameplayActions {
    platform::InputActionMap* map = nullptr;
    platform::InputAction* FireLeft = nullptr;
    platform::InputAction* FireRight = nullptr;
    platform::InputAction* MouseFireLeft = nullptr;
    platform::InputAction* MouseFireRight = nullptr;
    void Enable() { map->Enable(); }
    void Disable() { map->Disable(); }
  } Gameplay;

  static constexpr const char* KeyboardMouseScheme = "Keyboard&Mouse";
  static constexpr const char* GamepadScheme = "Gamepad";
  static constexpr const char* TouchScheme = "Touch";
  static constexpr const char* JoystickScheme = "Joystick";
  static constexpr const char* XRScheme = "XR";

 private:
  std::unique_ptr<platform::InputActionAsset> inputAsset;
};

}  // namespace quorb
