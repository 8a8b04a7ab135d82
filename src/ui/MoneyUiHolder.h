#pragma once
#include "ui/AnimatedCounter.h"

namespace quorb {

// The gold counter of the menu and the shops: coins fly in as the gold grows (one per 50 gold,
// at most 50), a purchase drops the number at once with a shrinking punch, and a refused
// purchase flashes it red.
class MoneyUiHolder : public AnimatedCounter {
 protected:
  int CurrentValue() const override;
  void Subscribe() override;
  void OnValueShown(int previous, int value) override;
};

}  // namespace quorb
