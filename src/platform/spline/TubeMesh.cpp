#include "platform/spline/TubeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Mat4.h"
#include "platform/math/Mathf.h"
#include "platform/render/Visuals.h"
#include "platform/scene/Transform.h"

namespace quorb::platform {
namespace {

// Bounds that keep a stray setting (a tiny spacing on a long track) from building a huge mesh.
constexpr int kMaxRings = 4096;
// Also sizes the direction tables in Rebuild, so the clamp on sides there must keep using it.
constexpr int kMaxSides = 256;
constexpr float kDefaultRingSpacing = 0.25f;

float Smooth(float x) {
  x = Mathf::Clamp01(x);
  return x * x * (3 - 2 * x);
}

// Distance to the nearer end of the key, measured against the ease length. A key over 0.2…0.6 with
// feather 0.25 eases over 0.1, so percent 0.25 is half-way in and weighs 0.5. Both ends belong to
// the key.
float KeyWeight(const TubeMesh::ThicknessKey& key, double percent) {
  if (percent < key.start || percent > key.end) return 0;
  const double ease = Mathf::Clamp(key.feather, 0.0f, 0.5f) * (key.end - key.start);
  // No feather or a key of zero length: full weight, and no division by zero below.
  if (ease <= 0) return 1;
  return Smooth(static_cast<float>(std::min(percent - key.start, key.end - percent) / ease));
}

// Normals go through the inverse transpose of the world-to-local map, which is the transpose
// of the local-to-world one.
Vec3 NormalToLocal(const Mat4& toWorld, Vec3 n) {
  return Vec3{toWorld.m[0][0] * n.x + toWorld.m[0][1] * n.y + toWorld.m[0][2] * n.z,
              toWorld.m[1][0] * n.x + toWorld.m[1][1] * n.y + toWorld.m[1][2] * n.z,
              toWorld.m[2][0] * n.x + toWorld.m[2][1] * n.y + toWorld.m[2][2] * n.z}
      .Normalized();
}

}  // namespace

void TubeMesh::AddThicknessKey(const ThicknessKey& key) {
  keys.push_back(key);
  stale = true;
}

void TubeMesh::SetThicknessKey(int index, const ThicknessKey& key) {
  if (index < 0 || index >= thicknessKeyCount()) return;
  keys[static_cast<size_t>(index)] = key;
  stale = true;
}

void TubeMesh::SetThicknessKeyRange(int index, double start, double end) {
  if (index < 0 || index >= thicknessKeyCount()) return;
  keys[static_cast<size_t>(index)].start = start;
  keys[static_cast<size_t>(index)].end = end;
  stale = true;
}

void TubeMesh::ClearThicknessKeys() {
  keys.clear();
  stale = true;
}

// Each key pulls the running factor towards its thickness, so the order of the keys matters. With
// radius 0.5, a key of thickness 2 and blend 0.5 gives factor 1.5; a second one of thickness 0 and
// blend 0.5 halves that to 0.75, a radius of 0.375.
float TubeMesh::RadiusAt(double percent) const {
  float factor = 1;
  for (const ThicknessKey& key : keys)
    factor += (key.thickness - factor) * KeyWeight(key, percent) * Mathf::Clamp01(key.blend);
  return radius * factor;
}

void TubeMesh::LateUpdate() {
  if (autoUpdate && stale && Visuals::Drawn()) Rebuild();
}

void TubeMesh::Rebuild() {
  // Only the renderer reads the mesh: in a run that draws nothing it is left out of date.
  if (!Visuals::Drawn()) {
    stale = true;
    return;
  }
  stale = false;
  meshData.Clear();
  const TrackSpline* t = track();
  const double from = clipFrom(), to = clipTo();
  if (!t || t->pointCount() == 0 || to <= from) return;

  const int ringSides = std::clamp(sides, 3, kMaxSides);
  const int perRing = ringSides + 1;  // the seam vertex is doubled so u can run 0…1
  const double spacing = ringSpacing > 0 ? ringSpacing : kDefaultRingSpacing;
  const double span = (to - from) * t->length();
  const int rings = static_cast<int>(std::clamp(std::ceil(span / spacing - 1e-6) + 1.0, 2.0, static_cast<double>(kMaxRings)));
  const Mat4 toWorld = transform()->localToWorldMatrix();
  const Mat4 toLocal = toWorld.Inverse();

  const size_t vertexCount = static_cast<size_t>(rings) * static_cast<size_t>(perRing);
  meshData.positions.reserve(vertexCount);
  meshData.normals.reserve(vertexCount);
  meshData.uvs.reserve(vertexCount);
  meshData.indices.reserve(static_cast<size_t>(rings - 1) * static_cast<size_t>(ringSides) * 6);

  // One turn's directions, shared by every ring.
  std::array<float, kMaxSides + 1> cosines, sines;
  for (int j = 0; j < perRing; ++j) {
    const float angle = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(ringSides);
    cosines[static_cast<size_t>(j)] = std::cos(angle);
    sines[static_cast<size_t>(j)] = std::sin(angle);
  }

  for (int i = 0; i < rings; ++i) {
    // The last ring stands exactly at the clip end, so a key ending there still covers it.
    const double p = i + 1 < rings ? from + (to - from) * i / (rings - 1) : to;
    const SplineSample s = t->Evaluate(p);
    const Vec3 right = Vec3::Cross(s.up, s.tangent).Normalized();
    const float r = RadiusAt(p);
    const float v = static_cast<float>(s.distance) * uvScale;
    for (int j = 0; j < perRing; ++j) {
      const Vec3 out = right * cosines[static_cast<size_t>(j)] + s.up * sines[static_cast<size_t>(j)];
      meshData.positions.push_back(toLocal.MultiplyPoint(s.position + out * r));
      meshData.normals.push_back(NormalToLocal(toWorld, out));
      meshData.uvs.push_back({static_cast<float>(j) / static_cast<float>(ringSides), v});
    }
  }
  for (int i = 0; i + 1 < rings; ++i) {
    for (int j = 0; j < ringSides; ++j) {
      const auto a = static_cast<std::uint32_t>(i * perRing + j);
      const auto b = static_cast<std::uint32_t>((i + 1) * perRing + j);
      const std::uint32_t c = b + 1, d = a + 1;
      meshData.indices.insert(meshData.indices.end(), {a, c, b, a, d, c});
    }
  }
}

}  // namespace quorb::platform
