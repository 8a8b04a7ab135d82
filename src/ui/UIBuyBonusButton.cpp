/*
 * Routes clicks of the button on its own object to Click, which raises the static request event.
 */
#include "ui/UIBuyBonusButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace quorb {

void UIBuyBonusButton::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clickSubscription = button->onClick.Subscribe(this, &UIBuyBonusButton::Click);
}

}  // namespace quorb
