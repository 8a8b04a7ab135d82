/*
 * Tries to open one chest at Start, chosen by levelChest, and logs a warning with the chest's
 * progress when that cannot be done.
 */
#include "ui/OpenChestOnStart.h"

#include <string>

#include "platform/log/Log.h"
#include "rewards/QuorbChestController.h"
#include "rewards/StarChestController.h"

namespace quorb {

void OpenChestOnStart::Start() {
  if (levelChest) {
    QuorbChestController* chest = QuorbChestController::Instance;
    // A missing controller takes the warning branch as well, and FIRST_OPEN_VALUE then stands in
    // for the level to reach.
    if (chest && !chest->locked())
      chest->OpenStarsChest();
    else
      platform::Log::Warning("[OpenChestOnStart] the level chest is locked: it opens at level " +
                             std::to_string(chest ? chest->NextOpenValue : QuorbChestController::FIRST_OPEN_VALUE));
    return;
  }
  StarChestController* chest = StarChestController::Instance;
  if (chest && chest->CanOpen())
    chest->OpenStarsChest();
  else
    platform::Log::Warning("[OpenChestOnStart] the star chest is not full: it holds " +
                           std::to_string(chest ? chest->lastValue() : 0) + " stars");
}

}  // namespace quorb
