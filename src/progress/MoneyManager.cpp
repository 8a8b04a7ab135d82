/*
 * Keeps the gold amount in memory and sends additions and successful spends through one setter,
 * which stores, announces and then saves. A save reads the amount back through WriteSavedValues,
 * while a load replaces it without passing the setter.
 */
#include "progress/MoneyManager.h"

#include <algorithm>
#include <limits>

#include "progress/GameDataStorageManager.h"

namespace quorb {
namespace {

// Gold sums stop at the ends of the saved 32-bit field instead of wrapping round to a debt.
std::int32_t SaturatedSum(std::int32_t a, std::int64_t b) {
  // Added in 64 bits, so 2147483647 + 1 gives 2147483648 and is clamped back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

MoneyManager::MoneyManager() {
  Instance = this;
  dataLoaded = GameDataStorageManager::OnDataLoaded.Subscribe([this] { OnDataLoaded(); });
  saveRegistration = GameDataStorageManager::AddSaveSource(*this);
  OnDataLoaded();
}

MoneyManager::~MoneyManager() {
  if (Instance == this) Instance = nullptr;
}

void MoneyManager::OnDataLoaded() { moneyAmount = GameDataStorageManager::LoadedGameProgressData.goldAmount; }

void MoneyManager::SetMoneyAmount(std::int32_t value) {
  moneyAmount = value;
  // Listeners run before the save and already see the new amount through MoneyAmount().
  MoneyChanged.Raise(value);
  GameDataStorageManager::Save();
}

void MoneyManager::AddMoney(std::int32_t count) { SetMoneyAmount(SaturatedSum(moneyAmount, count)); }

bool MoneyManager::TryToSpendMoney(std::int32_t count) {
  if (moneyAmount < count) {
    NotEnoughMoney.Raise();
    return false;
  }
  // Widened before negating, since -2147483648 has no positive 32-bit counterpart.
  SetMoneyAmount(SaturatedSum(moneyAmount, -static_cast<std::int64_t>(count)));
  _goldSpent += count;
  return true;
}

void MoneyManager::WriteSavedValues(GameProgressData& record) const { record.goldAmount = moneyAmount; }

}  // namespace quorb
