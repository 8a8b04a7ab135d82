/*
 * Checks SplineCurve, which turns control points into a smooth curve that can be measured by arc
 * length. Build comes first in each test; then a parameter u from 0 to segmentCount() picks a
 * place, with whole numbers at the control points, and DistanceAtParameter and ParameterAtDistance
 * convert between u and length. Lengths are compared with known shapes or with SimpsonLength,
 * which integrates the curve's speed without using the curve's own length calculation. Other tests
 * cover the linear map, the nearest-place search, the up vector, degenerate input and rebuilding.
 */
#include "platform/spline/SplineCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SplineTestTracks.h"

namespace quorb::platform {
namespace {

using testing::DefaultSpiral;
using testing::Dist;
using testing::StraightX;

// Reference arc length: composite Simpson over the curve's speed, 2,000 steps per span.
double SimpsonLength(const SplineCurve& c, double u1) {
  constexpr int kStepsPerSpan = 2000;
  // Simpson's rule needs an even number of intervals, so the count is halved, rounded up and
  // doubled. The lower limit of 2 also keeps the division below valid when u1 is 0, where the loop
  // does not run and the result is 0.
  const int steps = std::max(2, static_cast<int>(std::ceil(u1 * kStepsPerSpan / 2)) * 2);
  const double h = u1 / steps;
  auto speed = [&](double u) { return static_cast<double>(c.Derivative(u).Magnitude()); };
  // Speed jumps at span joins, so integrate each span on its own.
  double total = 0;
  for (int seg = 0; seg < c.segmentCount() && seg < u1; ++seg) {
    // The last span may be partial. For u1 = 1.14, span 0 runs from 0 to 1 with about 2,000
    // intervals and span 1 from 1 to 1.14 with about 280.
    const double a = seg, b = std::min<double>(seg + 1, u1);
    const int n = std::max(2, static_cast<int>(std::ceil((b - a) / h / 2)) * 2);
    const double hs = (b - a) / n;
    // The end samples are taken just inside the span. Exactly on a join, the derivative could be
    // that of the neighbouring span, whose speed differs.
    double sum = speed(a + 1e-12) + speed(b - 1e-12);
    for (int i = 1; i < n; ++i) sum += speed(a + i * hs) * (i % 2 ? 4 : 2);
    total += sum * hs / 3;
  }
  return total;
}

TEST(SplineCurveTest, PassesThroughEveryControlPointWithSmoothTurns) {
  SplineCurve c;
  const std::vector<Vec3> points = DefaultSpiral();
  c.Build(points);
  ASSERT_EQ(c.segmentCount(), 24);
  // A whole-number parameter i must land on control point i, so the index serves as the parameter.
  for (int i = 0; i < c.pointCount(); ++i) EXPECT_LT(Dist(c.Position(i), points[i]), 1e-5f) << "point " << i;
  // The direction of travel is continuous across every join.
  for (int i = 1; i + 1 < c.pointCount(); ++i)
    EXPECT_GT(Vec3::Dot(c.Tangent(i - 1e-7), c.Tangent(i + 1e-7)), 0.9999f) << "join " << i;
}

TEST(SplineCurveTest, LengthsOfKnownShapes) {
  struct Case {
    const char* name;
    std::vector<Vec3> points;
    double expected;
    double tolerance;  // relative
  };
  std::vector<Vec3> circle;
  // Index 64 repeats the starting point, which closes the circle with 65 points. The 64 straight
  // chords would measure about 31.403 against 31.416, four times the allowed error, so the curve
  // has to bulge between the points to pass.
  for (int i = 0; i <= 64; ++i) {
    const double a = i * 2 * 3.14159265358979323846 / 64;
    circle.push_back({static_cast<float>(5 * std::cos(a)), static_cast<float>(5 * std::sin(a)), 0});
  }
  const Case cases[] = {
      {"straight, even points", StraightX(10, 3), 10, 1e-7},
      {"straight, uneven points", {{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {8, 0, 0}}, 8, 1e-6},
      {"two points", {{1, 2, 3}, {4, 6, 3}}, 5, 1e-7},
      {"circle of 64 points", circle, 2 * 3.14159265358979323846 * 5, 1e-4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SplineCurve c;
    c.Build(k.points);
    EXPECT_NEAR(c.length(), k.expected, k.expected * k.tolerance);
  }
}

TEST(SplineCurveTest, SpiralArcLengthMatchesFineIntegration) {
  SplineCurve c;
  c.Build(DefaultSpiral());
  const double total = SimpsonLength(c, c.segmentCount());
  EXPECT_NEAR(c.length(), total, 1e-6 * total);
  // Steps of 0.37 fall at differing fractions of the spans, so the partial lengths are tested
  // inside spans as well as at their ends.
  for (double u = 0.03; u < c.segmentCount(); u += 0.37) {
    SCOPED_TRACE(u);
    EXPECT_NEAR(c.DistanceAtParameter(u), SimpsonLength(c, u), 1e-6 * total);
  }
}

TEST(SplineCurveTest, DistanceToParameterAndBackRoundTripsOnTheSpiral) {
  SplineCurve c;
  c.Build(DefaultSpiral());
  const double total = c.length();
  double worst = 0;
  for (int i = 0; i <= 5000; ++i) {
    const double d = total * i / 5000.0;
    worst = std::max(worst, std::fabs(c.DistanceAtParameter(c.ParameterAtDistance(d)) - d));
  }
  EXPECT_LE(worst, 1e-4 * total);
  // This bound is a hundred times tighter than the one above. If only this one fails, the inverse
  // is roughly right but has lost its final refinement.
  EXPECT_LE(worst, 1e-6 * total) << "the Newton step should leave only rounding";
  // Equal steps in distance are equal steps along the curve.
  const double step = total / 4000;
  // Takes one short step out of every 97, which gives 42 pairs spread over the curve. Over total /
  // 4000 the chord is so close to the arc that the straight distance can stand for it.
  for (double d = 0; d + step <= total; d += 97 * step) {
    const Vec3 a = c.Position(c.ParameterAtDistance(d)), b = c.Position(c.ParameterAtDistance(d + step));
    EXPECT_NEAR(Dist(a, b), step, 1e-3 * step) << "at " << d;
  }
}

TEST(SplineCurveTest, MeasuresThroughTheLinearMap) {
  SplineCurve plain, mapped;
  plain.Build(DefaultSpiral());
  SplineCurve::LinearMap uniform;
  uniform.x = {0, 0, -2};  // a quarter turn about y and twice the size
  uniform.y = {0, 2, 0};
  uniform.z = {2, 0, 0};
  mapped.Build(DefaultSpiral(), uniform);
  EXPECT_NEAR(mapped.length(), 2 * plain.length(), 1e-6 * plain.length());

  SplineCurve stretched;
  SplineCurve::LinearMap alongX;
  // Only the image of the x axis matters here, since the track has no extent in y or z. The length
  // becomes 3 * 10 = 30, and distance 15 is half of that, so it maps to local x = 5 and not 15.
  alongX.x = {3, 0, 0};
  stretched.Build(StraightX(10), alongX);
  EXPECT_NEAR(stretched.length(), 30, 1e-5);
  EXPECT_NEAR(stretched.Position(stretched.ParameterAtDistance(15)).x, 5, 1e-5) << "positions stay local";
}

TEST(SplineCurveTest, NearestParameterFindsThePlaceOnAndBesideTheSpiral) {
  SplineCurve c;
  c.Build(DefaultSpiral());
  const double total = c.length();
  for (int i = 0; i <= 200; ++i) {
    const double d = total * i / 200.0;
    const double u = c.ParameterAtDistance(d);
    const Vec3 on = c.Position(u);
    // Compared as distances, because the same difference in u means different lengths on long and
    // short spans.
    EXPECT_NEAR(c.DistanceAtParameter(c.NearestParameter(on)), d, 1e-4 * total) << "on the curve at " << d;
    // Half a unit to the side, where the loops are about 2 units apart and turn wider than
    // that (the last fifth winds through the centre in hairpins).
    if (d > 0.7 * total) continue;
    const Vec3 side = Vec3::Cross(c.Tangent(u), c.Up(u)).Normalized();
    EXPECT_NEAR(c.DistanceAtParameter(c.NearestParameter(on + side * 0.5f)), d, 1e-4 * total) << "beside at " << d;
  }
  // Beyond either end the search must stop at exactly 0 or 24, so these two are compared without
  // tolerance.
  EXPECT_EQ(c.NearestParameter(c.Position(0) - c.Tangent(0) * 3), 0) << "before the start";
  EXPECT_EQ(c.NearestParameter(c.Position(24) + c.Tangent(24) * 0.2f), 24) << "past the end";
}

TEST(SplineCurveTest, UpIsAUnitNormalThatTurnsNoFasterThanTheTrack) {
  SplineCurve c;
  c.Build(DefaultSpiral());
  // Angle in degrees. Rounding can push the dot product of two unit vectors slightly past 1, where
  // acos gives NaN, hence the clamp.
  auto angle = [](Vec3 a, Vec3 b) { return std::acos(std::clamp(Vec3::Dot(a, b), -1.0f, 1.0f)) * 57.29578f; };
  Vec3 previousUp = c.Up(0), previousTangent = c.Tangent(0);
  for (double u = 0; u <= c.segmentCount(); u += 0.005) {
    const Vec3 up = c.Up(u), t = c.Tangent(u);
    ASSERT_NEAR(up.Magnitude(), 1, 1e-4) << u;
    ASSERT_NEAR(Vec3::Dot(up, t), 0, 1e-4) << u;
    // No twist: the frame is carried along, so up turns only as the track turns (the
    // hairpins through the spiral's centre included).
    ASSERT_LE(angle(up, previousUp), angle(t, previousTangent) + 0.5f) << u;
    previousUp = up;
    previousTangent = t;
  }
  // In the play plane the up vector faces the viewer.
  SplineCurve flat;
  flat.Build(StraightX(10));
  EXPECT_LT(Dist(flat.Up(1), {0, 0, -1}), 1e-6f);
}

TEST(SplineCurveTest, DegenerateInputsGiveFiniteAnswers) {
  struct Case {
    const char* name;
    std::vector<Vec3> points;
    double length;
  };
  const Case cases[] = {
      {"no points", {}, 0},
      {"one point", {{1, 2, 3}}, 0},
      {"all the same", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 0},
      {"repeated middle point", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SplineCurve c;
    c.Build(k.points);
    EXPECT_NEAR(c.length(), k.length, 1e-5);
    for (double f = 0; f <= 1.0; f += 0.125) {
      const double u = c.ParameterAtDistance(f * c.length());
      const Vec3 p = c.Position(u), t = c.Tangent(u), up = c.Up(u);
      // A NaN or infinity in any of the nine components makes the sum non-finite, so one check
      // covers them all.
      ASSERT_TRUE(std::isfinite(p.x + p.y + p.z + t.x + t.y + t.z + up.x + up.y + up.z)) << f;
      EXPECT_NEAR(t.Magnitude(), 1, 1e-4) << f;
      // Goes through distance instead of checking u itself: in the repeated-point case, distance 5
      // fits every u on the zero-length middle span.
      EXPECT_NEAR(c.DistanceAtParameter(u), f * c.length(), 1e-4) << f;
    }
    EXPECT_TRUE(std::isfinite(c.NearestParameter({3, 4, 5})));
  }
}

TEST(SplineCurveTest, RebuildingFromItsOwnPointsKeepsThem) {
  SplineCurve c;
  c.Build(DefaultSpiral());
  const double before = c.length();
  // The input comes from the curve being rebuilt, so Build must not lose the old points before it
  // has read them.
  c.Build(c.points());
  EXPECT_EQ(c.pointCount(), 25);
  EXPECT_DOUBLE_EQ(c.length(), before);
  c.Build(std::span<const Vec3>(c.points()).subspan(0, 2));
  EXPECT_EQ(c.pointCount(), 2);
  // With two points left, the curve is the straight line between them, about 13.80 units.
  EXPECT_NEAR(c.length(), Dist(DefaultSpiral()[0], DefaultSpiral()[1]), 1e-4);
}

}  // namespace
}  // namespace quorb::platform
