#pragma once
#include "core/ports/FieldChests.h"

namespace quorb {

// The play field's questions about souls and chests, answered by the chests of the level.
class FieldChestsAnswer : public FieldChests {
 public:
  int BallSoulsAlive() const override;
  int OpenedChestCount() const override;
  void OpenChest(int index, float chance) override;
  void ClearOpenedChests() override;
};

}  // namespace quorb
