#pragma once
#include "ui/AnimatedCounter.h"

namespace quorb {

// The gold counter of the popups that stop the game's time (the out-of-time offer): the number
// is set at once, punched when it changes, and flashes red on a refusal, all in real time.
class MoneyUiHolderSimple : public AnimatedCounter {
 protected:
  int CurrentValue() const override;
  void Subscribe() override;
  void OnValueShown(int previous, int value) override;
  bool RunsOnRealTime() const override { return true; }
};

}  // namespace quorb
