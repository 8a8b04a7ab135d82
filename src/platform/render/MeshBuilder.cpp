/*
 * Fills a MeshData with vertices and indices computed from formulas. Each builder starts with
 * Clear(), which also bumps the version, then appends through Vertex, Tri and QuadIndices, so
 * positions, normals and uvs stay equally long. Indices are worked out from the order in which
 * vertices were appended, so a vertex loop and its index loop must change together. In a triangle
 * a, b, c with area, (b − a) × (c − a) points along the outward normal, which keeps the winding
 * alike across the shapes.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace quorb::platform {
namespace {

void Vertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
}

void Tri(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  m.indices.push_back(a);
  m.indices.push_back(b);
  m.indices.push_back(c);
}

// Two triangles of a quad given corners in order round its face.
void QuadIndices(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Tri(m, a, b, c);
  Tri(m, a, c, d);
}

}  // namespace

void MeshBuilder::Sphere(MeshData& m, int slices, int stacks) {
  m.Clear();
  slices = slices < 3 ? 3 : slices;
  stacks = stacks < 2 ? 2 : stacks;
  // Both loops include their end value, so the seam column exists twice, with u = 0 and u = 1;
  // sharing it would squeeze the whole texture backwards into the last slice. 16 slices and 12
  // stacks give 17 × 13 = 221 vertices.
  for (int j = 0; j <= stacks; ++j) {
    const float v = static_cast<float>(j) / static_cast<float>(stacks);
    const float phi = v * Mathf::PI;  // from the south pole up
    for (int i = 0; i <= slices; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(slices);
      const float th = u * 2 * Mathf::PI;
      const Vec3 n{std::sin(phi) * std::sin(th), -std::cos(phi), std::sin(phi) * std::cos(th)};
      Vertex(m, n * 0.5f, n, {u, v});
    }
  }
  const auto row = static_cast<std::uint32_t>(slices + 1);
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      // With 16 slices a row is 17 vertices, so i = 2, j = 1 gives the quad 19, 20, 37, 36. In the
      // first and last stack one triangle of each quad collapses at the pole.
      const auto a = static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
      QuadIndices(m, a, a + 1, a + row + 1, a + row);
    }
}

void MeshBuilder::Box(MeshData& m) {
  m.Clear();
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    // Two axes spanning the face.
    const Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    // Unit length, since n and u are perpendicular unit vectors: n = (0, 1, 0) and u = (1, 0, 0)
    // give w = (0, 0, −1). The order n × u decides the winding of the face.
    const Vec3 w = Vec3::Cross(n, u);
    // Faces share no vertices, because each corner needs a different normal per face: 24 vertices
    // in total.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const Vec3 c = n * 0.5f;
    Vertex(m, c - u * 0.5f - w * 0.5f, n, {0, 0});
    Vertex(m, c + u * 0.5f - w * 0.5f, n, {1, 0});
    Vertex(m, c + u * 0.5f + w * 0.5f, n, {1, 1});
    Vertex(m, c - u * 0.5f + w * 0.5f, n, {0, 1});
    QuadIndices(m, base, base + 1, base + 2, base + 3);
  }
}

void MeshBuilder::Cylinder(MeshData& m, int slices) {
  m.Clear();
  slices = slices < 3 ? 3 : slices;
  for (int i = 0; i <= slices; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(slices);
    const float th = u * 2 * Mathf::PI;
    const Vec3 n{std::sin(th), 0, std::cos(th)};
    Vertex(m, {n.x * 0.5f, -1, n.z * 0.5f}, n, {u, 0});
    Vertex(m, {n.x * 0.5f, 1, n.z * 0.5f}, n, {u, 1});
  }
  for (int i = 0; i < slices; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 2);
    // Bottom and top vertices alternate, so slice i has its bottom at 2i and its top at 2i + 1,
    // and the next slice starts two further on.
    QuadIndices(m, a, a + 2, a + 3, a + 1);
  }
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap ? 1.0f : -1.0f;
    const Vec3 n{0, y, 0};
    // The caps repeat the rim positions because their normals point along y, not outwards as on
    // the side.
    const auto centre = static_cast<std::uint32_t>(m.positions.size());
    Vertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int i = 0; i <= slices; ++i) {
      const float th = static_cast<float>(i) / static_cast<float>(slices) * 2 * Mathf::PI;
      Vertex(m, {std::sin(th) * 0.5f, y, std::cos(th) * 0.5f}, n, {0.5f + std::sin(th) * 0.5f, 0.5f + std::cos(th) * 0.5f});
    }
    for (int i = 0; i < slices; ++i) {
      const auto a = centre + 1 + static_cast<std::uint32_t>(i);
      // The rim runs the same way round on both caps, so the bottom one swaps two corners to face
      // down.
      if (cap) Tri(m, centre, a, a + 1);
      else Tri(m, centre, a + 1, a);
    }
  }
}

void MeshBuilder::Quad(MeshData& m) {
  m.Clear();
  const Vec3 n{0, 0, -1};
  Vertex(m, {-0.5f, -0.5f, 0}, n, {0, 0});
  Vertex(m, {-0.5f, 0.5f, 0}, n, {0, 1});
  Vertex(m, {0.5f, 0.5f, 0}, n, {1, 1});
  Vertex(m, {0.5f, -0.5f, 0}, n, {1, 0});
  QuadIndices(m, 0, 1, 2, 3);
}

void MeshBuilder::Tube(MeshData& m, const std::vector<Vec3>& path, float radius, int sides) {
  m.Clear();
  if (path.size() < 2) return;
  sides = sides < 3 ? 3 : sides;
  // A frame carried along the path (rotation-minimising by projection), so rings don't twist.
  Vec3 tangent = (path[1] - path[0]).Normalized();
  // Any start direction perpendicular to the path will do. Up is replaced by Right when the path
  // starts nearly vertical, where the cross product with Up would shrink towards zero.
  Vec3 normal = Vec3::Cross(tangent, std::fabs(tangent.y) < 0.9f ? Vec3::Up() : Vec3::Right()).Normalized();
  float along = 0;
  for (size_t k = 0; k < path.size(); ++k) {
    if (k > 0) along += Vec3::Distance(path[k], path[k - 1]);
    const Vec3 next = k + 1 < path.size() ? path[k + 1] : path[k];
    const Vec3 prev = k > 0 ? path[k - 1] : path[k];
    const Vec3 t = (next - prev).Normalized();
    // Inner points use the direction from the previous to the next point, the ends their single
    // segment. When those two points coincide, the last tangent is kept.
    if (t.SqrMagnitude() > 0) tangent = t;
    normal = (normal - tangent * Vec3::Dot(normal, tangent)).Normalized();
    const Vec3 binormal = Vec3::Cross(tangent, normal);
    for (int s = 0; s <= sides; ++s) {
      const float a = static_cast<float>(s) / static_cast<float>(sides) * 2 * Mathf::PI;
      const Vec3 dir = normal * std::cos(a) + binormal * std::sin(a);
      // The v coordinate is the distance travelled, not a 0 to 1 fraction: points at 0, 2 and 5
      // along a line get v = 0, 2 and 5, so a texture keeps its scale on a long path.
      Vertex(m, path[k] + dir * radius, dir, {static_cast<float>(s) / static_cast<float>(sides), along});
    }
  }
  const auto ring = static_cast<std::uint32_t>(sides + 1);
  for (size_t k = 0; k + 1 < path.size(); ++k)
    for (int s = 0; s < sides; ++s) {
      const auto a = static_cast<std::uint32_t>(k) * ring + static_cast<std::uint32_t>(s);
      QuadIndices(m, a, a + 1, a + ring + 1, a + ring);
    }
}

}  // namespace quorb::platform
