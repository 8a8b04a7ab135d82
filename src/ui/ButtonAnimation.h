#pragma once
// A button that comes forward and grows a little while the pointer is over it (when it takes
// presses), and goes back when the pointer leaves.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/Selectable.h"

namespace quorb {

class ButtonAnimation : public platform::Component,
                        public platform::IPointerEnterHandler,
                        public platform::IPointerExitHandler {
 public:
  static constexpr float HOVER_Z = -40;       // towards the viewer
  static constexpr float HOVER_SCALE = 1.05f;
  static constexpr float DURATION = 0.25f;    // seconds

  platform::Transform* targetTransform = nullptr;
  platform::Handle<platform::Selectable> button;

  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;

 private:
  void MoveTo(float z, float scale);
};

}  // namespace quorb
