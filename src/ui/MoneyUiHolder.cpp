/*
 * Feeds the shared counter from MoneyManager: the gold amount is its value, money changes go to
 * UpdateCount and refusals to the flash, and without a manager the value reads 0.
 */
#include "ui/MoneyUiHolder.h"

#include "progress/MoneyManager.h"

namespace quorb {

int MoneyUiHolder::CurrentValue() const { return MoneyManager::Instance ? MoneyManager::Instance->MoneyAmount() : 0; }

void MoneyUiHolder::Subscribe() {
  valueChanged = MoneyManager::MoneyChanged.Subscribe([this](std::int32_t amount) { UpdateCount(amount); });
  refused = MoneyManager::NotEnoughMoney.Subscribe([this] { NotEnoughMoneyFlash(false); });
}

void MoneyUiHolder::OnValueShown(int previous, int value) {
  Punch(value > previous ? PUNCH : -PUNCH);
  PlaySound(value > previous ? "vfx_coin_to_inventory" : "vfx_money_buy_something");
}

}  // namespace quorb
