#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec3.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

namespace quorb::platform {

// A perspective (or orthographic) camera looking along its transform's +z, with +y up and +x
// to the right of the picture. Screen points are in pixels with the origin at the BOTTOM left
// and y going up (as game code that came from the big engines expects); window and pointer
// positions with the origin at the top left convert with y' = Screen::height() - y.
// The pixel size is the Screen's, so all of this works without a GPU.
class Camera final : public Component {
 public:
  enum class ClearFlags : std::uint8_t { SolidColor, Depth, Nothing };

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the visible height, world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  float depth = 0;             // cameras draw in increasing depth
  std::uint32_t cullingMask = 0xffffffffu;  // bit n set: draws objects of layer n

  // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World to camera space (camera space: x right, y up, z forward; the transform's scale is
  // ignored, as cameras are placed, not scaled).
  Mat4 worldToCameraMatrix() const;
  // Camera space to OpenGL clip space (near plane at NDC z = -1).
  Mat4 projectionMatrix() const;

  // A ray from the near plane through the screen point (x, y in pixels; z ignored).
  Ray ScreenPointToRay(Vec3 screenPoint) const;
  // The same with x, y in 0..1 of the picture.
  Ray ViewportPointToRay(Vec3 viewportPoint) const;
  // x, y in pixels; z = distance in front of the camera along its forward axis (negative:
  // behind it).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  // The point at z world units in front of the camera under the screen or viewport point.
  Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera-space point under a viewport point at camera depth z.
  Vec3 ViewportToCamera(float vx, float vy, float z) const;
  std::int32_t liveSlot = -1;
};

}  // namespace quorb::platform
