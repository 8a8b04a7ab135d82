/*
 * Lists the enabled cameras and converts points between world, camera, viewport and pixel space.
 * The screen methods only divide or multiply by the pixel size and leave the rest to their
 * viewport counterparts. Going out to the world, both the ray and the point conversion start from
 * ViewportToCamera; WorldToViewportPoint does the reverse, so a change to one formula must be
 * matched in the other and in projectionMatrix.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/render/LiveList.h"
#include "platform/ui/Screen.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {
LiveList<Camera>& Cameras() {
  static LiveList<Camera> list;
  return list;
}
}  // namespace

void Camera::OnEnable() { Cameras().Add(this, liveSlot); }
void Camera::OnDisable() {
  Cameras().Remove(liveSlot, [](Camera* c) -> std::int32_t& { return c->liveSlot; });
}

Camera* Camera::main() {
  Camera* first = nullptr;
  // First means first in the list, not first enabled: with A, B, C live and untagged, disabling A
  // moves C into its slot, and C becomes the main camera.
  for (Camera* c : Cameras().all()) {
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras().all(); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Mat4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  return Mat4::TRS(t->position(), t->rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::projectionMatrix() const {
  const float n = nearClipPlane, f = farClipPlane;
  Mat4 p;
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect();
    p.m[0][0] = 1 / w;
    p.m[1][1] = 1 / h;
    // Depth maps near to -1 and far to 1: with n = 1 and f = 3 this row is 2z - 3, giving -1 at z
    // = 1 and 3 at z = 3, which the perspective branch divides by w = 3.
    p.m[2][2] = 2 / (f - n);
    p.m[3][2] = -(f + n) / (f - n);
    return p;
  }
  const float cot = 1.0f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  p.m[0][0] = cot / aspect();
  p.m[1][1] = cot;
  p.m[2][2] = (f + n) / (f - n);
  p.m[2][3] = 1;  // w = camera-space z: the camera looks along +z
  p.m[3][2] = -2 * f * n / (f - n);
  p.m[3][3] = 0;
  return p;
}

Vec3 Camera::ViewportToCamera(float vx, float vy, float z) const {
  const float nx = vx * 2 - 1, ny = vy * 2 - 1;
  if (orthographic) return {nx * orthographicSize * aspect(), ny * orthographicSize, z};
  const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // The visible area grows with depth: at 90 degrees, aspect 2 and z = 3, the right edge (vx = 1)
  // lies at x = 6.
  return {nx * t * aspect() * z, ny * t * z, z};
}

Ray Camera::ViewportPointToRay(Vec3 v) const {
  const Transform* t = transform();
  const Quat rot = t->rotation();
  const Vec3 onNear = ViewportToCamera(v.x, v.y, nearClipPlane);
  Ray ray;
  ray.origin = t->position() + rot * onNear;
  // In perspective the near point, taken relative to the camera, is itself the direction, so
  // nearClipPlane must not be 0; orthographic rays are all parallel.
  ray.direction = orthographic ? rot * Vec3::Forward() : (rot * onNear).Normalized();
  return ray;
}

Ray Camera::ScreenPointToRay(Vec3 s) const {
  return ViewportPointToRay({s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), 0});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Transform* t = transform();
  const Vec3 c = t->rotation().Inverse() * (world - t->position());
  if (orthographic)
    return {(c.x / (orthographicSize * aspect()) + 1) * 0.5f, (c.y / orthographicSize + 1) * 0.5f, c.z};
  const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // A point in the camera plane has no picture position; keep the sign so callers can tell.
  const float z = std::fabs(c.z) < 1e-7f ? 1e-7f : c.z;
  // The depth returned is the unclamped one. Behind the camera the negative z mirrors x and y, so
  // check z before using them.
  return {(c.x / (z * tanHalf * aspect()) + 1) * 0.5f, (c.y / (z * tanHalf) + 1) * 0.5f, c.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * ViewportToCamera(v.x, v.y, v.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  return ViewportToWorldPoint(
      {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z});
}

}  // namespace quorb::platform
