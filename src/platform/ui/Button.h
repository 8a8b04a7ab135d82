#pragma once
#include "platform/events/Event.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace quorb::platform {

// Raises `onClick` when a left press and its release both land on it while it is active and
// interactable. A press released outside does nothing.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<Button> onClick{"onClick"};

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace quorb::platform
