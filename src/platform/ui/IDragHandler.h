#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Takes every movement of a press that began on it, even outside its rectangle.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
