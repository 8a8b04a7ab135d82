#pragma once
// The out-of-time popup: a ball reached a track end while losing is not yet allowed. The player
// pays gold to push every chain back and play on, or gives up and lets the level be lost; the
// game's time stands still while it is open. Each offer in a level costs 100 gold more than the
// last (100, 200, …); a new level starts again at 100. The player can hide the offer to look at
// the field and bring it back. An offer that closes unanswered (a pause closes it) comes back at
// the same price.
//
// It sits on the second-chance panel itself (its `mainPanel`), which the screens' manager opens
// and every change of state closes.
#include <cstdint>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "localization/LocalazableUIText.h"

namespace quorb {

class OutOfTimePopUpController : public platform::Component {
 public:
  static constexpr std::int32_t COST_STEP = 100;  // gold per offer made in the level

  // The live popup, once it has been opened; nullptr otherwise.
  static inline OutOfTimePopUpController* Instance = nullptr;
  // Set for runs nobody watches (a headless run without the built-in player): an offer that
  // opens is declined at once, so the level ends as it would for a player who gives up.
  static inline bool declineWhenUnattended = false;

  platform::Handle<platform::GameObject> mainPanel;
  platform::Handle<platform::GameObject> popupPanel;
  platform::Handle<platform::GameObject> vewLevelPanel;
  platform::Handle<platform::Button> rewindButton;
  platform::Handle<platform::Button> giveUpButton;   // CloseAndAllowLoose
  platform::Handle<platform::Button> viewButton;     // hides the offer: ShowPopUp(false)
  platform::Handle<platform::Button> backButton;     // brings it back: ShowPopUp(true)
  platform::Handle<LocalazableUIText> costText;  // "{0} gold"
  // Shown, and the rewind button dimmed, while the gold does not reach the cost.
  platform::Handle<platform::GameObject> notEnoughGold;
  std::int32_t cost = COST_STEP;
  int enableCount = 0;

  // Second chances bought and declined since the game scene was built (the run's status line).
  static int secondChancesBought() { return _bought; }
  static int secondChancesDeclined() { return _declined; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void ShowPopUp(bool active);
  void TryRewind();
  void CloseAndAllowLoose();
  bool CanAfford() const;

 private:
  void OnGameStateChanged(GameState previous, GameState current);
  void ShowAffordable();

  bool answered = true;  // the last offer was bought or declined
  static inline int _bought = 0;
  static inline int _declined = 0;
  platform::Subscription stateChanged;
  platform::Subscription moneyChanged;
  platform::Subscription rewindClicked, giveUpClicked, viewClicked, backClicked;
};

}  // namespace quorb
