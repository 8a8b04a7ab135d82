#pragma once

#include <cstdint>

#include "platform/render/GlLibrary.h"

namespace quorb::platform {

// Per-instance data of the mesh and sphere shaders (attribute locations 4 to 14).
struct MeshInstance {
  float model[16];
  float normal[12];  // inverse transpose of the model's 3×3 part, three columns padded to 4
  float color[4];
  float emission[4];
  float uvST[4];    // texture scale xy, offset zw
  float params[4];  // x: lit (1) or unlit (0), y: glossiness
};

// A mesh in GL buffers, with a vertex array that also reads the shared instance buffer.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  std::uint32_t triangles() const { return static_cast<std::uint32_t>(indexCount / 3); }
  // Points the per-instance attributes at `firstInstance` of the bound instance buffer.
  void BindInstances(GLuint instanceBuffer, std::uint32_t firstInstance) const;
};

}  // namespace quorb::platform
