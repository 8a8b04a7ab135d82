#pragma once
// The developer panel: grants gold and lives, takes them away, gives a bundle for trying
// things out, and keeps the two developer switches (DevSettings). It stays only in a build made
// with the developer tools (the CMake option QUORB_DEV_TOOLS, on in `make build`) or a run
// with --dev; anywhere else it removes itself, with its open button, on its first frame.
//
// F1 or its open button shows and hides the panel (Escape is the pause key); a level starting
// or in play hides it.
#include <string>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "tools/DevSettings.h"

namespace quorb {

class DevToolsController : public platform::Component {
 public:
  static constexpr int GOLD_STEP = 100;
  static constexpr int BUNDLE_GOLD = 8000;
  static constexpr int BUNDLE_BONUSES = 25;       // of each bonus, for keeps
  static constexpr int BUNDLE_INFINITY_MINUTES = 1;
  static constexpr int LEVEL_BONUSES = 10;        // of Bomb, ColorBomb and TimePause
  static constexpr const char* STORED_LIFE_SOURCE = "star_chest";

  // The live panel; nullptr while there is none.
  static inline DevToolsController* Instance = nullptr;
  // Whether this build keeps the panel (the build option), or this run asks for it (--dev).
  static bool Available() { return keptByBuild || requestedForRun; }
  static bool keptByBuild;  // the build option's answer
  static inline bool requestedForRun = false;

  platform::Handle<platform::GameObject> uiRoot;
  platform::Handle<platform::GameObject> button;  // opens and closes the panel
  platform::Handle<platform::Toggle> fastBallsToggle;
  platform::Handle<platform::Toggle> shortLevelToggle;
  std::string levelField;
  platform::Handle<platform::Button> loadSelectedLevelButton, addBonusesButton, giveStarsButton, addStorageLifesButton,
      deleteLifesButton, addLifeButton, removeLifeButton, addGoldButton, removeGoldButton, buyDebugBundleButton,
      endInfinityLifesButton;

  DevSettings savedSettingsState;
  DevSettings settings;

  bool DisplayUI() const;
  void SetDisplayUI(bool shown);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Initialize();
  void OnGameStateChange(GameState prevGameState, GameState newGameState);
  void LoadSettings();
  void SaveSettings();
  void EnableFastBalls(bool on) { settings.fastBalls = on; }
  void EnableShortLevel(bool on) { settings.shortLevel = on; }

  // The buttons' actions.
  static void AddGold();
  static void RemoveGold();
  static void BuyDebugBundle();
  static void EndInfinityLifes();
  static void AddStorageLife();
  static void AddBonuses();
  static void AddLife();
  static void RemoveLife();
  void LoadSelectedLevel();

 private:
  static constexpr int kWired = 14;
  platform::Subscription stateChanged;
  platform::Subscription wired[kWired];
};

}  // namespace quorb
