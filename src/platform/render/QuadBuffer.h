#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/GlLibrary.h"
#include "platform/render/Material.h"

namespace quorb::platform {

struct UnlitVertex {
  float x, y, z;
  float u, v;
  std::uint8_t r, g, b, a;
};

// Quads built on the CPU each frame (particles, line bands, glyphs, UI rectangles), drawn in
// runs that share a texture, a blend mode and a clip rectangle. Storage only grows, so a
// steady frame allocates nothing.
class QuadBuffer {
 public:
  struct Clip {
    int x = 0, y = 0, width = 0, height = 0;  // GL window coordinates (origin bottom left); width 0 = none
    bool operator==(const Clip&) const = default;
  };

  QuadBuffer() = default;
  ~QuadBuffer();
  QuadBuffer(const QuadBuffer&) = delete;
  QuadBuffer& operator=(const QuadBuffer&) = delete;

  void Init();
  void Clear();
  // Following quads use this state (a new run starts only when it differs).
  void SetState(GLuint texture, Material::BlendMode blend) { SetState(texture, blend, Clip{}); }
  void SetState(GLuint texture, Material::BlendMode blend, Clip clip);
  // Four corners in order round the quad.
  UnlitVertex* AddQuad();
  std::uint32_t quadCount() const { return static_cast<std::uint32_t>(vertices.size() / 4); }
  // Uploads and draws every run with the bound unlit program; returns the draw calls made.
  std::uint32_t Draw(GLint textureUniform);

  static UnlitVertex Vertex(float x, float y, float z, float u, float v, Color c);

 private:
  struct Run {
    GLuint texture;
    Material::BlendMode blend;
    Clip clip;
    std::uint32_t firstQuad, quads;
  };
  std::vector<UnlitVertex> vertices;
  std::vector<Run> runs;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::size_t gpuVertexBytes = 0;
  std::uint32_t indexedQuads = 0;
  std::vector<std::uint32_t> indexScratch;
};

// Sets GL blending for a material's blend mode.
void ApplyBlend(Material::BlendMode mode);

}  // namespace quorb::platform
