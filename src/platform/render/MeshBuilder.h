#pragma once
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/render/MeshData.h"

namespace quorb::platform {

// Procedural meshes in local space with outward normals and front faces wound clockwise as
// seen from outside (the renderer's convention); each call replaces the mesh's content and
// bumps its version.
class MeshBuilder {
 public:
  // Diameter 1 around the origin; `slices` around y, `stacks` from pole to pole.
  static void Sphere(MeshData& mesh, int slices = 16, int stacks = 12);
  // Edges of length 1 around the origin.
  static void Box(MeshData& mesh);
  // Along y from −1 to 1, diameter 1, with caps.
  static void Cylinder(MeshData& mesh, int slices = 16);
  // 1×1 in the xy plane, facing −z.
  static void Quad(MeshData& mesh);
  // A ring of `radius` with `sides` corners swept along the points of a path (in order).
  static void Tube(MeshData& mesh, const std::vector<Vec3>& path, float radius, int sides = 12);
};

}  // namespace quorb::platform
