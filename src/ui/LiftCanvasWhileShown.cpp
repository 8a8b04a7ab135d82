/*
 * Takes one hold per showing and releases only its own, so Hold and Release stay paired.
 */
#include "ui/LiftCanvasWhileShown.h"

#include "ui/CanvasLift.h"

namespace quorb {

void LiftCanvasWhileShown::OnEnable() {
  if (!lift || holding) return;
  lift->Hold();
  holding = true;
}

void LiftCanvasWhileShown::OnDisable() {
  if (!lift || !holding) return;
  lift->Release();
  holding = false;
}

}  // namespace quorb
