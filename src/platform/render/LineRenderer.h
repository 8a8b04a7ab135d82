#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Renderer.h"

namespace quorb::platform {

// A band through its points that always faces the camera, its width going from startWidth at
// the first point to endWidth at the last, its colour likewise.
class LineRenderer final : public Renderer {
 public:
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();
  // Points in world space, or in the object's local space when false.
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(points.size()); }
  void SetPositionCount(int count) { points.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
  // Out-of-range indices are ignored (read as the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& positions) { points = positions; }
  const std::vector<Vec3>& positions() const { return points; }
  void SetWidth(float start, float end) { startWidth = start; endWidth = end; }
  void SetColors(Color start, Color end) { startColor = start; endColor = end; }

  static const std::vector<LineRenderer*>& all();

 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Material DefaultMaterial() const override;

 private:
  std::vector<Vec3> points{Vec3{0, 0, 0}, Vec3{0, 0, 1}};
  std::int32_t liveSlot = -1;
};

}  // namespace quorb::platform
