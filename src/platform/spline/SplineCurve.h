#pragma once
// A smooth curve through control points with an arc-length table: the pure math behind
// TrackSpline, free of scene objects so it can be checked on its own.
#include <span>
#include <vector>

#include "platform/math/Vec3.h"

namespace quorb::platform {

// Centripetal Catmull-Rom curve through every control point (centripetal knots keep sharp
// turns free of cusps and self-loops). The curve parameter u runs from 0 at the first point to
// segmentCount() at the last; control point i sits at u = i.
//
// Lengths are measured after a linear map (the track object's rotation and scale), so they
// come out in world units while the points and every position stay in local space. The table
// holds kSamplesPerSegment intervals per segment, each measured by Gauss-Legendre quadrature;
// distance → parameter finds its interval through an index of equal steps in length (O(1) for
// any reasonable track) and takes a few Newton steps on a cubic.
class SplineCurve {
 public:
  static constexpr int kSamplesPerSegment = 16;

  // Columns of the linear map applied before measuring (identity: lengths in local units).
  struct LinearMap {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  };
  // Double-precision vector the table is kept in (float would lose the 1e-4 budget on long
  // tracks).
  struct D3 {
    double x = 0, y = 0, z = 0;
  };

  // Fits the curve and measures it. Reuses its buffers, so rebuilding with the same number of
  // points does not allocate; points() may be passed back in.
  void Build(std::span<const Vec3> points, const LinearMap& metric);
  void Build(std::span<const Vec3> points);

  int pointCount() const { return static_cast<int>(controlPoints.size()); }
  int segmentCount() const { return static_cast<int>(segments.size()); }
  const std::vector<Vec3>& points() const { return controlPoints; }
  double length() const { return cumulative.empty() ? 0.0 : cumulative.back(); }

  // [SECTION] Evaluation (local space; u is clamped to the curve)
  Vec3 Position(double u) const;
  Vec3 Derivative(double u) const;
  // Unit direction of travel; falls back on the nearest measured direction where the curve
  // stands still (repeated points). Forward when the curve has no extent at all.
  Vec3 Tangent(double u) const;
  // Unit vector perpendicular to the tangent. At the start it is the axis towards the viewer
  // (-z) taken off the tangent (+y if the track starts along z); from there it is carried
  // along without twisting, so a track in the play plane keeps facing the viewer.
  Vec3 Up(double u) const;
  struct Frame {
    Vec3 position, tangent, up;
  };
  // The three above in one go.
  Frame FrameAt(double u) const;

  // [SECTION] Arc length
  double DistanceAtParameter(double u) const;
  double ParameterAtDistance(double distance) const;
  // FrameAt(ParameterAtDistance(distance)) in one pass; the parameter goes to `parameter`.
  Frame FrameAtDistance(double distance, double& parameter) const;
  // The parameter of the curve point nearest to `localPoint`, nearness measured like lengths.
  double NearestParameter(Vec3 localPoint) const;

 private:
  struct Segment {
    D3 a, b, c, d;  // p(t) = a + b t + c t^2 + d t^3, t in [0, 1]
  };
  struct Bounds {
    D3 centre;  // measured space
    double radius = 0;
  };
  struct Spot {
    int segment;
    double t;
  };

  Spot Locate(double u) const;
  D3 PositionAt(Spot s) const;
  D3 DerivativeAt(Spot s) const;
  D3 SecondDerivativeAt(Spot s) const;
  D3 Measured(D3 v) const;
  double MeasuredSpeed(Spot s) const;
  Vec3 TangentAt(Spot s, double u) const;
  Vec3 UpAt(double u, Vec3 tangent) const;
  int IntervalOf(double u) const;
  double LengthInInterval(int k, double tau) const;
  // The interval holding a distance strictly inside the curve, and the fraction of it.
  void IntervalAtDistance(double distance, int& k, double& tau) const;

  std::vector<Vec3> controlPoints;
  std::vector<Segment> segments;
  // The table: length at the start of each interval (plus the total). Within an interval the
  // length is the cubic Hermite fit to the lengths at its ends and its measured speeds there,
  // taken inside the interval's own span (speed jumps where spans meet); the fit is kept as a
  // cubic in the interval's fraction tau: s0 + tau (v0 + tau (c2 + tau c3)).
  std::vector<double> cumulative;
  struct LengthFit {
    double s0, delta, v0, c2, c3;
  };
  std::vector<LengthFit> lengthFits;
  // For each of a row of equal steps in length, the last interval starting at or before the
  // step's start; a distance's interval is then a short walk from its step's entry.
  std::vector<int> stepIntervals;
  double stepsPerLength = 0;
  std::vector<D3> samples;  // curve at each table boundary, measured space
  std::vector<Vec3> sampleTangents;
  std::vector<Vec3> sampleUps;
  std::vector<Bounds> segmentBounds;
  D3 mapX{1, 0, 0}, mapY{0, 1, 0}, mapZ{0, 0, 1};
};

}  // namespace quorb::platform
