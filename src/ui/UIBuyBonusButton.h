#pragma once
#include "core/BonusType.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// A button that offers a pack of its bonus: a click asks the in-level shop to open for it.
class UIBuyBonusButton : public platform::Component {
 public:
  static inline platform::Event<UIBuyBonusButton, BonusType> OnTryToShowPopUp{"OnTryToShowPopUp"};

  BonusType bonusType = BonusType::None;

  void Awake() override;
  void Click() { OnTryToShowPopUp.Raise(bonusType); }
  // As a click on such a button would (the developer's screens).
  static void RequestPopUp(BonusType type) { OnTryToShowPopUp.Raise(type); }

 private:
  platform::Subscription clickSubscription;
};

}  // namespace quorb
