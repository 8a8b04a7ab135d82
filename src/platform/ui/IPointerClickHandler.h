#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Told when a press and its release both land on its object (or its children).
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
