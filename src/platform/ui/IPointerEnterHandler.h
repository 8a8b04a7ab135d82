#pragma once
#include "platform/ui/PointerEventData.h"

namespace quorb::platform {

// Told when the pointer moves into its object or one of its children.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace quorb::platform
