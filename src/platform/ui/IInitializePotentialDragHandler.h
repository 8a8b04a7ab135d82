#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Told at a press that may become its drag; may clear useDragThreshold.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
