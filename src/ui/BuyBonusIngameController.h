#pragma once
// The in-level shop: a popup that sells a pack of one bonus (added to the permanent stock) for
// gold, opened by the HUD's buy buttons. The game's time stands still while it is open. Without
// the gold the buy button says so (the price turns red, a line tells it) and a press is refused:
// the gold counters flash and the popup stays. Any change of the game's state closes it, so a
// pause and resume never leaves the field running under an open shop. A bonus without a pack
// opens nothing.
#include <vector>

#include "core/GameState.h"
#include "localization/LocalazableUIText.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BonusSetting.h"

namespace quorb {

class BuyBonusIngameController : public platform::Component {
 public:
  static inline BuyBonusIngameController* Instance = nullptr;

  platform::Handle<platform::GameObject> popupPanel;
  platform::Handle<platform::Button> buttonBuy;
  platform::Handle<platform::Button> buttonClose;
  platform::Handle<platform::Text> costText;
  platform::Handle<platform::Text> countText;
  platform::Handle<LocalazableUIText> nameText;
  platform::Handle<LocalazableUIText> descriptionText;
  platform::Handle<platform::Image> spriteImage;
  platform::Handle<platform::GameObject> notEnoughGold;
  std::vector<BonusSetting> bonusSettings;
  const BonusSetting* currentBonusSetting = nullptr;

  // The packs the game sells.
  static std::vector<BonusSetting> DefaultSettings();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void ShowPopUpForBonusType(BonusType type);
  void TryBuy();
  void ClosePopUp();
  bool IsOpen() const;

 private:
  void ShowAffordable();

  platform::Subscription buyClicked, closeClicked, showAsked, moneyChanged, stateChanged;
};

}  // namespace quorb
