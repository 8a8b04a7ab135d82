#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Told once when a press on it moves past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
