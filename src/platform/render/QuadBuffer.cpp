/*
 * Collects textured quads and draws them in as few calls as their states allow. SetState opens a
 * run of quads sharing texture, blend mode and clip, AddQuad extends the newest run, and Draw
 * uploads all vertices at once and issues one call per non-empty run, in the order added. Init
 * must come before Draw, and the shader that owns the texture uniform must be in use. Draw keeps
 * the quads, so Clear has to be called before collecting a new set.
 */
#include "platform/render/QuadBuffer.h"

#include <cstddef>

namespace quorb::platform {

void ApplyBlend(Material::BlendMode mode) {
  switch (mode) {
    case Material::BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case Material::BlendMode::Transparent:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that the target's coverage builds up: 0.5 drawn over 0.5
      // gives 0.5 + 0.5 · 0.5 = 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Material::BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds colour weighted by source alpha and leaves the target's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
}

QuadBuffer::~QuadBuffer() {
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ibo) glDeleteBuffers(1, &ibo);
}

void QuadBuffer::Init() {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), reinterpret_cast<void*>(offsetof(UnlitVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), reinterpret_cast<void*>(offsetof(UnlitVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UnlitVertex), reinterpret_cast<void*>(offsetof(UnlitVertex, r)));
  // Recorded in the VAO while it is bound, so drawing needs only the VAO.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBindVertexArray(0);
  vertices.reserve(4096);
  runs.reserve(64);
}

void QuadBuffer::Clear() {
  vertices.clear();
  runs.clear();
}

void QuadBuffer::SetState(GLuint texture, Material::BlendMode blend, Clip clip) {
  const std::uint32_t at = quadCount();
  if (!runs.empty()) {
    Run& last = runs.back();
    if (last.texture == texture && last.blend == blend && last.clip == clip) return;
    // A run that got no quads is overwritten, so repeated state changes don't pile up empty runs.
    if (last.quads == 0) {
      last = {texture, blend, clip, at, 0};
      return;
    }
  }
  runs.push_back({texture, blend, clip, at, 0});
}

UnlitVertex* QuadBuffer::AddQuad() {
  // Quads added before any SetState are drawn without a texture, alpha blended and unclipped.
  if (runs.empty()) runs.push_back({0, Material::BlendMode::Transparent, {}, 0, 0});
  ++runs.back().quads;
  vertices.resize(vertices.size() + 4);
  // The caller fills in the four corners in order round the quad. The pointer holds only until the
  // next AddQuad, as the vector may move when it grows.
  return &vertices[vertices.size() - 4];
}

UnlitVertex QuadBuffer::Vertex(float x, float y, float z, float u, float v, Color c) {
  auto b = [](float f) { return static_cast<std::uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
  return {x, y, z, u, v, b(c.r), b(c.g), b(c.b), b(c.a)};
}

std::uint32_t QuadBuffer::Draw(GLint textureUniform) {
  if (vertices.empty()) return 0;
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  const std::size_t bytes = vertices.size() * sizeof(UnlitVertex);
  if (bytes > gpuVertexBytes) {
    // Allocates half as much again, so a slowly growing quad count doesn't reallocate on each
    // draw.
    gpuVertexBytes = bytes * 3 / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpuVertexBytes), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
  // Indices depend only on a quad's position in the buffer, so they are rebuilt only when there
  // are more quads than ever before. 100 quads make room for 214.
  if (quadCount() > indexedQuads) {
    indexedQuads = quadCount() * 3 / 2 + 64;
    indexScratch.resize(static_cast<size_t>(indexedQuads) * 6);
    for (std::uint32_t q = 0; q < indexedQuads; ++q) {
      std::uint32_t* i = &indexScratch[static_cast<size_t>(q) * 6];
      // Quad 2 starts at vertex 8 and gets the indices 8, 9, 10, 8, 10, 11.
      const std::uint32_t v = q * 4;
      i[0] = v; i[1] = v + 1; i[2] = v + 2; i[3] = v; i[4] = v + 2; i[5] = v + 3;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexScratch.size() * 4), indexScratch.data(),
                 GL_STATIC_DRAW);
  }
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(textureUniform, 0);
  std::uint32_t calls = 0;
  // Differs from any real clip, so the first run sets the scissor state whatever it was before.
  Clip current{-1, -1, -1, -1};
  for (const Run& r : runs) {
    if (r.quads == 0) continue;
    if (!(r.clip == current)) {
      current = r.clip;
      // A clip without width means no clipping.
      if (r.clip.width > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.clip.x, r.clip.y, r.clip.width, r.clip.height);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
    ApplyBlend(r.blend);
    glBindTexture(GL_TEXTURE_2D, r.texture);
    // The offset is in bytes: a run starting at quad 10 begins at 10 · 6 · 4 = 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(r.firstQuad) * 6 * sizeof(std::uint32_t)));
    ++calls;
  }
  // Left on, the last clip would also cut whatever is drawn or cleared next.
  glDisable(GL_SCISSOR_TEST);
  return calls;
}

}  // namespace quorb::platform
