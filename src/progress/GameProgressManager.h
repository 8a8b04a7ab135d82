#pragma once
// Starts the current level of the chosen mode, or leaves the level for the menu, through the
// level loader.
#include "platform/scene/Component.h"

namespace quorb {

class GameProgressManager : public platform::Component {
 public:
  // The first two levels start straight away for a player who has used up the free mode
  // switches, instead of waiting in the menu.
  static constexpr int DIRECT_START_LEVELS = 2;
  static constexpr int FREE_SWITCHES_FOR_MENU = 2;

  static inline GameProgressManager* Instance = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Loads the current level of the chosen mode; a refused level is logged and changes nothing.
  // Returns whether it loaded.
  bool LoadCurrentLevel();
  // Leaves the level for the menu. The first two levels are played again instead, unless the
  // player asked for the menu (`fromUI`).
  void QuitToMenu(bool fromUI);
};

}  // namespace quorb
