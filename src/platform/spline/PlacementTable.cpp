#include "platform/spline/PlacementTable.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/SplineSample.h"

namespace quorb::platform {
namespace {

// The chord across a step of length h on a bend of curvature k strays k h² / 8 from the curve
// at its middle; the steps are sized for half the tolerance, so the check passes at the first
// try unless the bend was sharper than the probes saw.
constexpr double kStepSafety = 0.5;
// Interpolating in float across a long step loses about step × 2^-24; steps of at most this
// keep that far below the tolerance however straight the curve is.
constexpr double kMaxStep = 1.0;  // units
constexpr int kRefinements = 4;   // halvings of the position step after a failed check
constexpr double kMaxTurnPerStep = 10 * Mathf::Deg2Rad;  // radians
// The rotations are held to half their tolerance at the points checked; between them a blend
// may stray a little further.
constexpr float kRotationCheckShare = 0.5f;
constexpr int kRotationProbesPerStep = 4;

Quat RotationOf(const SplineCurve::Frame& f) {
  SplineSample s;
  s.tangent = f.tangent;
  s.up = f.up;
  return s.rotation();
}

float AngleBetweenDegrees(Quat a, Quat b) {
  const float d = std::min(1.0f, std::fabs(Quat::Dot(a, b)));
  return 2 * std::acos(d) * Mathf::Rad2Deg;
}

// The sharpest bend seen at the probes, as a turn of the tangent per unit of length.
double SharpestBend(const SplineCurve& curve, double length) {
  const int probes = std::max(2, curve.segmentCount() * PlacementTable::kBendProbesPerSegment);
  const double h = length / probes;
  double u = 0, sharpest = 0;
  Vec3 previous = curve.FrameAtDistance(0, u).tangent;
  for (int i = 1; i <= probes; ++i) {
    const Vec3 t = curve.FrameAtDistance(i * h, u).tangent;
    const double angle = std::acos(std::clamp(static_cast<double>(Vec3::Dot(previous, t)), -1.0, 1.0));
    sharpest = std::max(sharpest, angle / h);
    previous = t;
  }
  return sharpest;
}

}  // namespace

void PlacementTable::Clear() {
  positions.clear();
  rotations.clear();
  curveLength = 0;
  positionStepsPerUnit = 0;
  rotationStepsPerUnit = 0;
  worstPosition = 0;
  worstRotation = 0;
}

void PlacementTable::Build(const SplineCurve& curve) {
  Clear();
  const double length = curve.length();
  if (curve.segmentCount() < 1 || !(length > 0) || !std::isfinite(length)) return;
  curveLength = length;
  const double bend = SharpestBend(curve, length);
  auto stepsFor = [length](double step) { return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(length / step))); };

  double positionStep = kMaxStep;
  if (bend > 0) positionStep = std::min(positionStep, std::sqrt(8 * kPositionTolerance * kStepSafety / bend));
  bool filled = false;
  std::int64_t intervals = stepsFor(positionStep);
  for (int round = 0; round <= kRefinements && !filled && intervals < kMaxEntries; ++round, intervals *= 2)
    filled = FillPositions(curve, intervals);
  if (!filled) {
    Clear();
    return;
  }

  // The blend of two rotations is made unit by one Newton step, which holds while they turn by
  // little; from there the steps halve until the check passes.
  double rotationStep = kMaxStep;
  if (bend > 0) rotationStep = std::min(rotationStep, kMaxTurnPerStep / bend);
  filled = false;
  intervals = stepsFor(rotationStep);
  for (; !filled && intervals < kMaxEntries; intervals *= 2) filled = FillRotations(curve, intervals);
  if (!filled) Clear();
}

bool PlacementTable::FillPositions(const SplineCurve& curve, std::int64_t intervals) {
  const double h = curveLength / static_cast<double>(intervals);
  positions.resize(static_cast<size_t>(intervals + 1));
  double u = 0;
  for (std::int64_t i = 0; i <= intervals; ++i)
    positions[static_cast<size_t>(i)] = curve.FrameAtDistance(i == intervals ? curveLength : i * h, u).position;
  positionStepsPerUnit = static_cast<double>(intervals) / curveLength;

  worstPosition = 0;
  float f;
  for (std::int64_t i = 0; i < intervals; ++i) {
    const double middle = (static_cast<double>(i) + 0.5) * h;
    const size_t k = Interval(middle * positionStepsPerUnit, positions.size(), f);
    const Vec3 blend = positions[k] + (positions[k + 1] - positions[k]) * f;
    worstPosition = std::max(worstPosition, (blend - curve.FrameAtDistance(middle, u).position).Magnitude());
  }
  return worstPosition <= kPositionTolerance;
}

bool PlacementTable::FillRotations(const SplineCurve& curve, std::int64_t intervals) {
  const double h = curveLength / static_cast<double>(intervals);
  rotations.resize(static_cast<size_t>(intervals + 1));
  double u = 0;
  for (std::int64_t i = 0; i <= intervals; ++i) {
    Quat q = RotationOf(curve.FrameAtDistance(i == intervals ? curveLength : i * h, u));
    // Neighbours on the same side, so that blending them turns the short way.
    if (i > 0 && Quat::Dot(rotations[static_cast<size_t>(i) - 1], q) < 0) q = {-q.x, -q.y, -q.z, -q.w};
    rotations[static_cast<size_t>(i)] = q;
  }
  rotationStepsPerUnit = static_cast<double>(intervals) / curveLength;

  // A bend that starts inside a step puts a kink in the turn, where the blend strays most, and
  // a kink may lie anywhere: the check looks at several points of every step.
  worstRotation = 0;
  Vec3 p;
  Quat q;
  for (std::int64_t i = 0; i < intervals; ++i) {
    for (int k = 0; k < kRotationProbesPerStep; ++k) {
      const double at = (static_cast<double>(i) + (k + 0.5) / kRotationProbesPerStep) * h;
      At(at, p, q);
      worstRotation = std::max(worstRotation, AngleBetweenDegrees(q, RotationOf(curve.FrameAtDistance(at, u))));
    }
  }
  return worstRotation <= kRotationToleranceDegrees * kRotationCheckShare;
}

}  // namespace quorb::platform
