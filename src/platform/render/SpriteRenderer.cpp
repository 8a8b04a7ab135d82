/*
 * Tracks the enabled sprite renderers in one shared list, which OnEnable and OnDisable keep
 * current and all() exposes, and supplies their blended, unlit default material.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/LiveList.h"

namespace quorb::platform {
namespace {
LiveList<SpriteRenderer>& Live() {
  static LiveList<SpriteRenderer> list;
  return list;
}
}  // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return Live().all(); }
void SpriteRenderer::OnEnable() { Live().Add(this, liveSlot); }
void SpriteRenderer::OnDisable() {
  // The lambda gives the list write access to a renderer's private slot.
  Live().Remove(liveSlot, [](SpriteRenderer* r) -> std::int32_t& { return r->liveSlot; });
}

Material SpriteRenderer::DefaultMaterial() const {
  Material m("Default-Sprite", Material::Shader::Unlit);
  m.blendMode = Material::BlendMode::Transparent;
  return m;
}

}  // namespace quorb::platform
