#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Told when its drag ends with the release.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
