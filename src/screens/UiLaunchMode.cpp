/*
 * Runs the busy spell as a routine that shows the indicator, waits, then brings the message back.
 */
#include "screens/UiLaunchMode.h"

namespace quorb {

void UiLaunchMode::Awake() { ShowBusy(false); }

void UiLaunchMode::OnEnable() { ShowBusyUiForAWhile(); }

void UiLaunchMode::ShowBusyUiForAWhile() { StartRoutine(Busy()); }

void UiLaunchMode::SetActive(bool active) { gameObject()->SetActive(active); }

void UiLaunchMode::ShowBusy(bool busy) {
  // The two objects get opposite states; if one handle is empty, the other is still switched.
  if (platform::GameObject* m = messageUi.Get()) m->SetActive(!busy);
  if (platform::GameObject* b = busyUi.Get()) b->SetActive(busy);
}

platform::Routine UiLaunchMode::Busy() {
  ShowBusy(true);
  co_await platform::WaitForSeconds{BUSY_SECONDS};
  ShowBusy(false);
}

}  // namespace quorb
