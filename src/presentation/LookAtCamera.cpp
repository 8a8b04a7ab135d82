/*
 * Each frame points the object's +z along the line from the main camera to the object, which
 * leaves its −z side facing the viewer.
 */
#include "presentation/LookAtCamera.h"

#include "platform/math/Quat.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Visuals.h"
#include "platform/scene/Transform.h"

namespace quorb {

void LookAtCamera::Update() {
  if (!platform::Visuals::Drawn() || (onlyWhileShown && !onlyWhileShown->enabled())) return;
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  const platform::Vec3 away = transform()->position() - camera->transform()->position();
  // At the camera's own position there is no direction to look along, so the last rotation stays.
  if (away.SqrMagnitude() <= 0) return;
  transform()->SetRotation(platform::Quat::LookRotation(away));
}

}  // namespace quorb
