/*
 * Keeps meshes in GL buffers for drawing. Init uploads the built-in shapes and the impostor quad
 * once; Get finds or creates the entry for a MeshData by its address, and Upload refills that
 * entry's buffers when the data changed. EndFrame then frees entries that Get has not touched
 * lately, so both need the same rising frame counter. Every GL object is made and deleted here, so
 * Init, Get, EndFrame and the destructor need a current GL context.
 */
#include "platform/render/MeshCache.h"

#include <cstddef>
#include <cstring>

#include "platform/render/MeshBuilder.h"

namespace quorb::platform {
namespace {

// Interleaved layout of one vertex in the buffer. Upload takes the attribute offsets from this
// struct, so a new field also needs its own attribute call there.
struct MeshVertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};

constexpr std::uint64_t kKeepUnusedFrames = 3;
// Attributes 0 to 3 hold the vertex data, so instance data takes 4 to 14. That fits in the 16
// attributes that GL guarantees.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = 11;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

void MakeVao(GpuMesh& g) {
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    glEnableVertexAttribArray(kFirstInstanceAttribute + i);
    // A divisor of 1 advances the attribute once per instance instead of once per vertex. The VAO
    // remembers this, so it is set only here.
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
}

void Release(GpuMesh& g) {
  if (g.vao) glDeleteVertexArrays(1, &g.vao);
  if (g.vbo) glDeleteBuffers(1, &g.vbo);
  if (g.ibo) glDeleteBuffers(1, &g.ibo);
  g = {};
}

}  // namespace

// The mesh's VAO must already be bound, since the pointers are stored in whichever VAO is current.
// The first instance is chosen by byte offset, so the draw call itself can count instances from 0.
void GpuMesh::BindInstances(GLuint instanceBuffer, std::uint32_t firstInstance) const {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const auto base = static_cast<std::uintptr_t>(firstInstance) * sizeof(MeshInstance);
  for (GLuint i = 0; i < kInstanceAttributes; ++i)
    glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
}

MeshCache::~MeshCache() {
  for (GpuMesh& g : builtins) Release(g);
  Release(impostor);
  for (Entry& e : custom) Release(e.gpu);
}

void MeshCache::Upload(const MeshData& mesh, GpuMesh& g) {
  // A new GpuMesh gets its GL objects here; a later upload refills the same ones, so handles given
  // out earlier stay valid.
  if (!g.vao) MakeVao(g);
  const size_t n = mesh.positions.size();
  scratch.resize(n * sizeof(MeshVertex));
  auto* out = reinterpret_cast<MeshVertex*>(scratch.data());
  for (size_t i = 0; i < n; ++i) {
    MeshVertex& v = out[i];
    const Vec3 p = mesh.positions[i];
    // Normals, uvs and colours may be shorter than positions; the missing ones get a normal facing
    // −z, a default uv and white.
    const Vec3 nn = i < mesh.normals.size() ? mesh.normals[i] : Vec3{0, 0, -1};
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
    v.position[0] = p.x; v.position[1] = p.y; v.position[2] = p.z;
    v.normal[0] = nn.x; v.normal[1] = nn.y; v.normal[2] = nn.z;
    v.uv[0] = uv.x; v.uv[1] = uv.y;
    v.color[0] = Byte(c.r); v.color[1] = Byte(c.g); v.color[2] = Byte(c.b); v.color[3] = Byte(c.a);
  }
  // The VAO has to be bound before the index buffer, because the element buffer binding is part of
  // the VAO's state.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size()), scratch.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  // Indices that point past the vertices would read outside the buffer: drop the mesh instead.
  bool valid = true;
  for (std::uint32_t i : mesh.indices) valid = valid && i < n;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(valid ? mesh.indices.size() * 4 : 0),
               valid ? mesh.indices.data() : nullptr, GL_STATIC_DRAW);
  // Rounds down to whole triangles: 8 indices draw as 6.
  g.indexCount = valid ? static_cast<GLsizei>(mesh.indices.size() / 3 * 3) : 0;
}

void MeshCache::Init() {
  MeshData m;
  MeshBuilder::Sphere(m, 16, 12);
  Upload(m, builtins[static_cast<int>(BuiltinMesh::Sphere)]);
  MeshBuilder::Box(m);
  Upload(m, builtins[static_cast<int>(BuiltinMesh::Box)]);
  MeshBuilder::Cylinder(m, 16);
  Upload(m, builtins[static_cast<int>(BuiltinMesh::Cylinder)]);
  MeshBuilder::Quad(m);
  Upload(m, builtins[static_cast<int>(BuiltinMesh::Quad)]);
  // Corners at ±1: the sphere shader sizes the quad to cover the sphere's outline.
  m.Clear();
  // Only positions and indices are given, so Upload fills in the other attributes with its
  // defaults.
  m.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  m.indices = {0, 1, 2, 0, 2, 3};
  Upload(m, impostor);
}

GpuMesh MeshCache::Get(const MeshData& mesh, std::uint64_t frame) {
  if (mesh.indices.size() < 3 || mesh.positions.empty()) return {};
  for (Entry& e : custom) {
    if (e.source != &mesh) continue;
    // Comparing the sizes also catches a change in count without a version bump. An edit that
    // keeps both sizes shows up only through the version.
    if (e.version != mesh.version || e.vertexCount != mesh.positions.size() || e.indexCount != mesh.indices.size()) {
      Upload(mesh, e.gpu);
      e.version = mesh.version;
      e.vertexCount = mesh.positions.size();
      e.indexCount = mesh.indices.size();
    }
    e.lastUsed = frame;
    return e.gpu;
  }
  // The entry starts with an empty GpuMesh, which makes Upload create its buffers.
  custom.push_back({&mesh, mesh.version, mesh.positions.size(), mesh.indices.size(), frame, {}});
  Upload(mesh, custom.back().gpu);
  return custom.back().gpu;
}

void MeshCache::EndFrame(std::uint64_t frame) {
  for (size_t i = 0; i < custom.size();) {
    // An entry last used in frame 10 survives frame 13 and is freed in frame 14. The subtraction
    // is unsigned, so a frame below lastUsed would wrap and free the entry at once.
    if (frame - custom[i].lastUsed > kKeepUnusedFrames) {
      Release(custom[i].gpu);
      // The last entry fills the gap and i stays put, so the moved entry is checked too.
      custom[i] = custom.back();
      custom.pop_back();
    } else {
      ++i;
    }
  }
}

}  // namespace quorb::platform
