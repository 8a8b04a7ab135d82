#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Told when the pointer leaves its object and all of its children.
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
