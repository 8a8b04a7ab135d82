/*
 * Tracks the enabled text meshes in one shared list, joined in OnEnable and left in OnDisable, and
 * supplies their default material.
 */
#include "platform/render/TextMesh.h"

#include "platform/render/LiveList.h"

namespace quorb::platform {
namespace {
LiveList<TextMesh>& Live() {
  static LiveList<TextMesh> list;
  return list;
}
}  // namespace

const std::vector<TextMesh*>& TextMesh::all() { return Live().all(); }
void TextMesh::OnEnable() { Live().Add(this, liveSlot); }
void TextMesh::OnDisable() {
  Live().Remove(liveSlot, [](TextMesh* r) -> std::int32_t& { return r->liveSlot; });
}

Material TextMesh::DefaultMaterial() const {
  Material m("Default-Text", Material::Shader::Unlit);
  // Glyph textures carry the letter shapes in alpha, so the default look has to blend.
  m.blendMode = Material::BlendMode::Transparent;
  return m;
}

}  // namespace quorb::platform
