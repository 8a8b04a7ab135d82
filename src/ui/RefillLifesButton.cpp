/*
 * Sells all the missing lives for one fixed price, through the button found on the same object in
 * Awake.
 */
#include "ui/RefillLifesButton.h"

#include "platform/ui/Button.h"
#include "progress/LifesManager.h"
#include "progress/MoneyManager.h"

namespace quorb {

void RefillLifesButton::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clicked = button->onClick.Subscribe(this, &RefillLifesButton::Click);
}

void RefillLifesButton::Click() {
  LifesManager* lifes = LifesManager::Instance;
  // Checked before paying, so a press at full lives costs nothing.
  if (!lifes || lifes->LifesCount() >= LifesManager::MAX_LIFES) return;
  // Lives are added only once the gold is spent; with 3 of 5 left, AddLife gets 2.
  if (MoneyManager::Instance && MoneyManager::Instance->TryToSpendMoney(LifesManager::REFILL_PRICE))
    lifes->AddLife(LifesManager::MAX_LIFES - lifes->LifesCount());
  if (platform::GameObject* p = moreLifesPanel.Get()) p->SetActive(false);
}

}  // namespace quorb
