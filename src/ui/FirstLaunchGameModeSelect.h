#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// Opens the game-mode screen by itself once per installation, on the first visit of the menu
// while more than one free mode switch is recorded (a new player's first choice); and opens it
// for the menu's mode button.
class FirstLaunchGameModeSelect : public platform::Component {
 public:
  static constexpr const char* SHOWN_KEY = "FirstLaunchForModeSelect";  // encrypted settings, int

  platform::Handle<platform::GameObject> panel;

  static void ShowGameModeSelectScreen();

  void Start() override;
  void OnDestroy() override;

 private:
  static inline platform::Handle<platform::GameObject> panelStatic;
};

}  // namespace quorb
