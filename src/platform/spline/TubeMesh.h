#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/MeshData.h"
#include "platform/spline/SplineUser.h"

namespace quorb::platform {

// A round tube along the clip range of its track, built into a MeshData in the local space of
// its own scene object for the renderer to draw. Rings stand every `ringSpacing` world units
// (and at both ends of the range); the radius is `radius` world units, shaped by the
// thickness keys. Triangles face outwards: the face normal cross(b − a, c − a) of each
// triangle points away from the track.
//
// Changing the track, the clip range or a key makes the mesh out of date. Rebuild() builds it
// now; with autoUpdate on, an out-of-date mesh is rebuilt once at the end of the frame
// (LateUpdate). The look fields below are read at the next rebuild. Rebuilds reuse the mesh's
// buffers. In a run that draws nothing (Visuals) the mesh is not built at all.
class TubeMesh : public SplineUser {
 public:
  // Over [start, end] (track percents) the radius factor is drawn towards `thickness` by
  // `blend`; keys apply in order, each on the result of the ones before. With `feather` > 0
  // the key eases in and out over that fraction of its span at each side.
  struct ThicknessKey {
    double start = 0;
    double end = 1;
    float thickness = 1;  // radius factor inside the key
    float blend = 1;      // 0…1
    float feather = 0;    // 0…0.5
  };

  // [SECTION] Look (editor-set)
  float radius = 0.5f;       // world units
  int sides = 12;            // vertices around a ring, at least 3
  float ringSpacing = 0.25f; // world units between rings
  float uvScale = 1.0f;      // v = distance from the track start × uvScale; u runs once around
  Color color = Color::White();
  std::string materialName;
  bool autoUpdate = true;
  // Hint for the renderer: the mesh is rebuilt often (a moving segment), keep it in a
  // buffer made for frequent updates.
  bool changesOften = false;

  // [SECTION] Thickness keys
  int thicknessKeyCount() const { return static_cast<int>(keys.size()); }
  const ThicknessKey& thicknessKey(int index) const { return keys[static_cast<size_t>(index)]; }
  void AddThicknessKey(const ThicknessKey& key);
  void SetThicknessKey(int index, const ThicknessKey& key);
  // Moves key `index` to [start, end]; a missing key is left alone.
  void SetThicknessKeyRange(int index, double start, double end);
  void ClearThicknessKeys();
  // The radius at a track percent, keys applied (world units).
  float RadiusAt(double percent) const;

  // [SECTION] Mesh
  const MeshData& mesh() const { return meshData; }
  bool outOfDate() const { return stale; }
  void MarkOutOfDate() { stale = true; }
  void Rebuild() override;
  void LateUpdate() override;

 protected:
  void OnBindingChanged() override { stale = true; }

 private:
  std::vector<ThicknessKey> keys;
  MeshData meshData;
  bool stale = true;
};

}  // namespace quorb::platform
