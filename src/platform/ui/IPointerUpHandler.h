#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Told when the press that it took ends, wherever the pointer is by then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
