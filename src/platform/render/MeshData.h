#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace quorb::platform {

// CPU-side triangle mesh in its object's local space. Whoever changes it bumps `version`, so the
// renderer uploads it again only when it changed.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;          // optional, per vertex
  std::vector<std::uint32_t> indices;  // triangles
  std::uint64_t version = 0;

  void Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    ++version;
  }
};

}  // namespace quorb::platform
