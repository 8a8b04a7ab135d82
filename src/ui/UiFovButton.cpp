/*
 * Sets the target camera's field of view to `fov` on pointer down.
 */
#include "ui/UiFovButton.h"

#include "platform/log/Log.h"

namespace quorb {

void UiFovButton::OnPointerDown(platform::PointerEventData&) {
  platform::Log::Info("OnPointerDown");
  if (platform::Camera* camera = targetCamera.Get()) camera->fieldOfView = fov;
}

}  // namespace quorb
