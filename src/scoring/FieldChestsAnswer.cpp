/*
 * Forwards the play field's questions to the static members of Chest and BallSoul and keeps no
 * state of its own.
 */
#include "scoring/FieldChestsAnswer.h"

#include "scoring/BallSoul.h"
#include "scoring/Chest.h"

namespace quorb {

int FieldChestsAnswer::BallSoulsAlive() const { return BallSoul::totalAliveCount(); }

int FieldChestsAnswer::OpenedChestCount() const { return Chest::OpenedChestCount(); }

void FieldChestsAnswer::OpenChest(int index, float chance) {
  // Does nothing when the lookup yields no chest.
  if (Chest* chest = Chest::OpenedChest(index)) chest->OpenChest(chance);
}

void FieldChestsAnswer::ClearOpenedChests() { Chest::ClearOpenedChests(); }

}  // namespace quorb
