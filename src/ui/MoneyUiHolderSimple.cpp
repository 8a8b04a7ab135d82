#include "ui/MoneyUiHolderSimple.h"

#include "progress/MoneyManager.h"

namespace quorb {

int MoneyUiHolderSimple::CurrentValue() const {
  return MoneyManager::Instance ? MoneyManager::Instance->MoneyAmount() : 0;
}

void MoneyUiHolderSimple::Subscribe() {
  // No icons: iconTemplate stays empty, so every gain shows at once.
  iconTemplate.clear();
  valueChanged = MoneyManager::MoneyChanged.Subscribe([this](std::int32_t amount) { UpdateCount(amount); });
  refused = MoneyManager::NotEnoughMoney.Subscribe([this] { NotEnoughMoneyFlash(true); });
}

void MoneyUiHolderSimple::OnValueShown(int previous, int value) {
  if (value != previous) Punch(value > previous ? PUNCH : -PUNCH);
}

}  // namespace quorb
