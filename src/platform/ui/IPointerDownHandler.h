#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Takes a press on its object or on a raycast target below it in the hierarchy.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
