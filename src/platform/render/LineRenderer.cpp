/*
 * Lists the enabled lines, gives bounds-checked access to their points and supplies their default
 * material.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/LiveList.h"

namespace quorb::platform {
namespace {
LiveList<LineRenderer>& Live() {
  static LiveList<LineRenderer> list;
  return list;
}
}  // namespace

void LineRenderer::SetPosition(int index, Vec3 position) {
  // Writing never adds a point, so SetPositionCount has to make room first: with the initial two
  // points, a write to index 2 is dropped.
  if (index >= 0 && index < positionCount()) points[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points[static_cast<size_t>(index)] : Vec3{};
}

const std::vector<LineRenderer*>& LineRenderer::all() { return Live().all(); }
void LineRenderer::OnEnable() { Live().Add(this, liveSlot); }
void LineRenderer::OnDisable() {
  Live().Remove(liveSlot, [](LineRenderer* r) -> std::int32_t& { return r->liveSlot; });
}

Material LineRenderer::DefaultMaterial() const {
  // Built afresh and returned by value, so changing one result does not affect another.
  Material m("Default-Line", Material::Shader::Unlit);
  m.blendMode = Material::BlendMode::Transparent;
  return m;
}

}  // namespace quorb::platform
