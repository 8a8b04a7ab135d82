#pragma once
// Track point generation for level authors: a spiral a quarter turn per point, or a spiral
// following a repeated outline (a rounded square or a rounded triangle). The point math is
// pure (Spiral, FromPattern) so the quorb-track tool can use it without a scene; the
// component writes the points into its track.
#include <span>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class TrackSpline;
}

// The generator's parameters, as the component carries them.
struct LevelSplineGenParameters {
  int spiralRadius = 10;     // starting radius, world units
  float radiusDelta = -0.5f; // radius change per step
  float xOffset = 0;         // centre
  float yOffset = 0;
  float zOffset = 20;        // starting depth
  float xScale = 1;          // stretch of the shape on x and y
  float yScale = 1;
  float zDelta = -0.5f;      // depth change per step
  int iOffset = 0;           // first step index
  int steps = 24;            // number of generated points
  bool inverseAngle = false; // turn the other way
};

class LevelSplineGen : public platform::Component, public LevelSplineGenParameters {
 public:
  enum class GenType { None = 0, Spiral = 1, Cube = 2 };

  // The spline to fill; when empty, the TrackSpline on the same object.
  platform::Handle<platform::TrackSpline> _targetSpline;
  GenType autoGenType = GenType::None;

  // [SECTION] Pure point math (each ends with an extra point 2 units deeper than the last)
  static std::vector<platform::Vec3> Spiral(const LevelSplineGenParameters& p);
  static std::vector<platform::Vec3> FromPattern(const LevelSplineGenParameters& p,
                                                 std::span<const platform::Vec2> pattern);
  static std::span<const platform::Vec2> SquarePattern();
  static std::span<const platform::Vec2> TrianglePattern();

  // [SECTION] Operations on the track
  platform::TrackSpline* targetSpline() const;
  void GenerateSpiral();
  void GenerateFromPattern(std::span<const platform::Vec2> pattern);
  void GenerateSpiralCube() { GenerateFromPattern(SquarePattern()); }
  void GenerateTriangle() { GenerateFromPattern(TrianglePattern()); }
  // Writes the points into the track (local space), rebuilds it and logs "Spline len: {0}".
  void SetSplinePoints(std::span<const platform::Vec3> points);
  // Regenerates after an edit, by autoGenType.
  void OnValidate();
  void UpdateSplineDeps();
  void PrintSplineLength();
};

}  // namespace quorb
