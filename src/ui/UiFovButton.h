#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/render/Camera.h"
#include "platform/ui/IPointerDownHandler.h"

namespace quorb {

// A press sets a camera's field of view (a developer's aid for framing levels).
class UiFovButton : public platform::Component, public platform::IPointerDownHandler {
 public:
  platform::Handle<platform::Camera> targetCamera;
  float fov = 60;  // degrees

  void OnPointerDown(platform::PointerEventData& eventData) override;
};

}  // namespace quorb
