#pragma once
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class LineRenderer;
class Material;
}  // namespace platform

// Draws a main line and a sub-line, each a straight segment between two points. Both start
// hidden; Show and Hide switch them together.
class TeleportArcCustom : public platform::Component {
 public:
  platform::LineRenderer* lineRenderer = nullptr;
  platform::LineRenderer* sublineRenderer = nullptr;
  float scale = 1;
  float thickness = 0.01f;

  void Show();
  void Hide();
  // The line runs from point 1 (start) to point 0 (end).
  void DrawLine(platform::Vec3 start, platform::Vec3 end, platform::Material* material);
  void DrawSubLine(platform::Vec3 start, platform::Vec3 end, platform::Material* material);

  void OnEnable() override;

 private:
  void SetVisible(bool visible);
};

}  // namespace quorb
