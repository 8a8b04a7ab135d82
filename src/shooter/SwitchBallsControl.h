#pragma once
#include <memory>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"

namespace quorb {

namespace platform {
class InputActionAsset;
class Transform;
}  // namespace platform

// Swaps the current and the next ball: the right mouse button or Space, or a tap on the
// next-ball preview (this object is a small touch target kept over the preview on screen).
class SwitchBallsControl : public platform::Component,
                           public platform::IPointerDownHandler,
                           public platform::IPointerClickHandler {
 public:
  static constexpr float TAP_SIZE = 150;  // canvas units

  platform::Transform* nextBallAnchor = nullptr;

  void OnPointerDown(platform::PointerEventData&) override {}
  void OnPointerClick(platform::PointerEventData& eventData) override;

  SwitchBallsControl();
  ~SwitchBallsControl() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::unique_ptr<platform::InputActionAsset> controls;
  platform::Subscription performed;
};

}  // namespace quorb
