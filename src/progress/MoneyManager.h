#pragma once
// The player's gold outside levels: rewards add to it, purchases spend from it. Every change
// is saved at once. One lives for the run, made after the saved record is loaded.
#include <cstdint>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "progress/SaveRegistration.h"
#include "progress/SaveSource.h"

namespace quorb {

class MoneyManager final : private SaveSource {
 public:
  // The live manager; nullptr while there is none.
  static inline MoneyManager* Instance = nullptr;

  // Raised by every set of the amount, with the new amount.
  static inline platform::Event<MoneyManager, std::int32_t> MoneyChanged{"MoneyChanged"};
  // Raised when a spend is refused.
  static inline platform::Event<MoneyManager> NotEnoughMoney{"NotEnoughMoney"};

  // Follows the record's OnDataLoaded and takes the saved amount at once (the record is loaded
  // by then); registers the amount with the save.
  MoneyManager();
  ~MoneyManager();
  MoneyManager(const MoneyManager&) = delete;
  MoneyManager& operator=(const MoneyManager&) = delete;

  std::int32_t MoneyAmount() const { return moneyAmount; }
  // Stores the amount, raises MoneyChanged and saves: every time, also when nothing changes.
  void SetMoneyAmount(std::int32_t value);
  // Adds through the setter. No upper bound beyond the 32-bit range, where it stops.
  void AddMoney(std::int32_t count);
  // With less than `count`: raises NotEnoughMoney, changes nothing, false. Else spends it.
  bool TryToSpendMoney(std::int32_t count);
  // The saved amount, without an event or a save.
  void OnDataLoaded();
  // Gold spent through TryToSpendMoney since this manager was made (the run's purchases).
  std::int64_t goldSpent() const { return _goldSpent; }

 private:
  void WriteSavedValues(GameProgressData& record) const override;

  std::int32_t moneyAmount = 0;
  std::int64_t _goldSpent = 0;
  platform::Subscription dataLoaded;
  SaveRegistration saveRegistration;
};

}  // namespace quorb
