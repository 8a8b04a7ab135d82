#pragma once
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// Swaps a message for a busy indicator for one second of game time, each time its object
// becomes active and on request.
class UiLaunchMode : public platform::Component {
 public:
  static constexpr float BUSY_SECONDS = 1;

  platform::Handle<platform::GameObject> messageUi;
  platform::Handle<platform::GameObject> busyUi;

  void Awake() override;
  void OnEnable() override;

  // Each call runs a busy spell of its own; an earlier one ending first shows the message again.
  void ShowBusyUiForAWhile();
  void SetActive(bool active);

 private:
  void ShowBusy(bool busy);
  platform::Routine Busy();
};

}  // namespace quorb
