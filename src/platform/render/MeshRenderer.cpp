/*
 * Decides which mesh a renderer draws and keeps the list of enabled renderers. The SetMesh
 * overloads leave at most one of the built-in mesh and the MeshData pointer set, each clearing the
 * other. With neither set, meshData() falls back to the object's MeshFilter. OnEnable and
 * OnDisable enter and remove the renderer in the shared list that all() returns.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/LiveList.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {
LiveList<MeshRenderer>& Live() {
  static LiveList<MeshRenderer> list;
  return list;
}
}  // namespace

void MeshRenderer::SetMesh(BuiltinMesh mesh) {
  builtin = mesh;
  source = nullptr;
}

void MeshRenderer::SetMesh(std::string_view n) {
  if (n == "Sphere") SetMesh(BuiltinMesh::Sphere);
  else if (n == "Cube" || n == "Box") SetMesh(BuiltinMesh::Box);
  else if (n == "Cylinder") SetMesh(BuiltinMesh::Cylinder);
  else if (n == "Quad") SetMesh(BuiltinMesh::Quad);
  else SetMesh(BuiltinMesh::None);
}

void MeshRenderer::SetMesh(const MeshData* data) {
  builtin = BuiltinMesh::None;
  source = data;
}

const MeshData* MeshRenderer::meshData() const {
  if (builtin != BuiltinMesh::None) return nullptr;
  if (source) return source;
  if (MeshFilter* f = filter.Get()) return &f->mesh;
  // Reached only while the handle yields nothing. A failed search is repeated on the next call, so
  // a MeshFilter added later is still found.
  MeshFilter* f = gameObject()->GetComponent<MeshFilter>();
  filter = f;
  return f ? &f->mesh : nullptr;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() { return Live().all(); }

void MeshRenderer::OnEnable() { Live().Add(this, liveSlot); }
void MeshRenderer::OnDisable() {
  Live().Remove(liveSlot, [](MeshRenderer* r) -> std::int32_t& { return r->liveSlot; });
}

}  // namespace quorb::platform
