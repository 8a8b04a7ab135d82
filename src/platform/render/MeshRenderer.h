#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {

class MeshFilter;

// The procedural meshes every renderer can draw without a MeshData: unit size (the sphere has
// diameter 1, the box edges 1, the cylinder height 2 and diameter 1 along y, the quad 1×1 in
// the xy plane facing −z, that is towards the main camera).
enum class BuiltinMesh : std::uint8_t { None, Sphere, Box, Cylinder, Quad };

// Draws a mesh with a material. The mesh is a built-in one, a MeshData owned elsewhere (it
// must outlive the renderer or be unset first), or, when neither is set, the MeshFilter on
// the same object. Spheres sharing a material kind are drawn together in one instanced draw.
class MeshRenderer final : public Renderer {
 public:
  void SetMesh(BuiltinMesh mesh);
  // "Sphere", "Cube" or "Box", "Cylinder", "Quad"; anything else clears the mesh.
  void SetMesh(std::string_view builtinName);
  void SetMesh(const MeshData* source);

  BuiltinMesh builtinMesh() const { return builtin; }
  // The MeshData this renderer draws when it has no built-in mesh (nullptr: nothing to draw).
  const MeshData* meshData() const;

  static const std::vector<MeshRenderer*>& all();

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  BuiltinMesh builtin = BuiltinMesh::None;
  const MeshData* source = nullptr;
  mutable Handle<MeshFilter> filter;
  std::int32_t liveSlot = -1;
};

}  // namespace quorb::platform
