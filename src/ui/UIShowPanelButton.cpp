/*
 * Sets a panel's active state to `show` on each click, and does nothing if the panel handle is
 * empty.
 */
#include "ui/UIShowPanelButton.h"

#include "platform/ui/Button.h"

namespace quorb {

void UIShowPanelButton::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clickSubscription = button->onClick.Subscribe(this, &UIShowPanelButton::Click);
}

void UIShowPanelButton::Click() {
  if (platform::GameObject* p = panel.Get()) p->SetActive(show);
}

}  // namespace quorb
