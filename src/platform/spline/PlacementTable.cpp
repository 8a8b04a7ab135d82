#include "platform/spline/PlacementTable.h"

#include <algorithm>
#include <cmath>
#include <span>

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
constexpr float kFloatSteps = 2.0f / (1 << 23);  // two float steps, relative
constexpr int kRefinements = 4;   // halvings of the position step after a failed check
constexpr double kMaxTurnPerStep = 10 * Mathf::Deg2Rad;  // radians
// The rotations are held to half their tolerance at the points checked; between them a blend
// may stray a little further.
constexpr float kRotationCheckShare = 0.5f;
// Rotation steps are at most this power of two of position steps.
constexpr int kMaxRotationShift = 6;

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
  entryCount = 0;
  positions.clear();
  rotations.clear();
  rotatedPositions.clear();
  curveLength = 0;
  stepsPerUnit = 0;
  lastInterval = 0;
  rotationShift = 0;
  rotationMask = 0;
  rotationStepShare = 1;
  worstPosition = 0;
  worstRotation = 0;
  nearest = false;
}

void PlacementTable::Build(const SplineCurve& curve) {
  Clear();
  const double length = curve.length();
  if (curve.segmentCount() < 1 || !(length > 0) || !std::isfinite(length)) return;
  curveLength = length;
  const double bend = SharpestBend(curve, length);

  double step = kMaxStep;
  if (bend > 0) step = std::min(step, std::sqrt(8 * kPositionTolerance * kStepSafety / bend));
  // A whole number of the longest rotation steps, so that every coarser one fits too.
  constexpr std::int64_t grain = std::int64_t{1} << kMaxRotationShift;
  std::int64_t intervals = (static_cast<std::int64_t>(std::ceil(length / step)) + grain - 1) / grain * grain;
  // The curve is evaluated once at every half step: the whole steps fill the tables, and the
  // middles check both.
  std::vector<SplineCurve::Frame> frames;
  bool filled = false;
  for (int round = 0; round <= kRefinements && !filled && intervals < kMaxEntries; ++round, intervals *= 2) {
    const double half = length / static_cast<double>(2 * intervals);
    frames.resize(static_cast<size_t>(2 * intervals + 1));
    double u = 0;
    for (std::int64_t k = 0; k <= 2 * intervals; ++k)
      frames[static_cast<size_t>(k)] = curve.FrameAtDistance(k == 2 * intervals ? length : k * half, u);
    filled = FillPositions(frames);
  }
  if (!filled) {
    Clear();
    return;
  }

  if (FillNearestRotations(frames)) return;
  // The blend of two rotations is made unit by one Newton step, which holds while they turn by
  // little; from there the steps halve until the check passes.
  std::vector<Quat> middles(entryCount - 1);
  for (size_t i = 0; i < middles.size(); ++i) middles[i] = RotationOf(frames[2 * i + 1]);
  int shift = kMaxRotationShift;
  const double positionStep = length / static_cast<double>(entryCount - 1);
  while (shift > 0 && bend * positionStep * static_cast<double>(std::int64_t{1} << shift) > kMaxTurnPerStep) --shift;
  for (filled = false; !filled && shift >= 0; --shift) filled = FillRotations(frames, middles, shift);
  if (!filled) Clear();
}

bool PlacementTable::FillPositions(std::span<const SplineCurve::Frame> frames) {
  const size_t intervals = frames.size() / 2;
  entryCount = intervals + 1;
  positions.resize(entryCount + 1);
  for (size_t i = 0; i <= intervals; ++i) positions[i].position = frames[2 * i].position;
  positions[entryCount] = positions[intervals];  // what a place at the very end blends with
  stepsPerUnit = static_cast<double>(intervals) / curveLength;
  lastInterval = static_cast<double>(intervals);

  // Far from the origin a float cannot hold a place to the tolerance, the curve's own places
  // included: there the miss allowed grows by the two float steps of the coordinates.
  worstPosition = 0;
  bool within = true;
  for (size_t i = 0; i < intervals; ++i) {
    const Vec3 a = positions[i].position, b = positions[i + 1].position;
    const Vec3 blend = a + (b - a) * 0.5f;
    const Vec3 exact = frames[2 * i + 1].position;
    const float miss = (blend - exact).Magnitude();
    const float reach = std::max({std::fabs(exact.x), std::fabs(exact.y), std::fabs(exact.z)});
    worstPosition = std::max(worstPosition, miss);
    within = within && miss <= kPositionTolerance + reach * kFloatSteps;
  }
  return within;
}

bool PlacementTable::FillNearestRotations(std::span<const SplineCurve::Frame> frames) {
  const size_t intervals = entryCount - 1;
  rotations.resize(intervals + 1);
  for (size_t i = 0; i <= intervals; ++i) rotations[i] = RotationOf(frames[2 * i]);
  // Half-way along a step, where either neighbour may be the nearest, is the furthest from both.
  worstRotation = 0;
  for (size_t i = 0; i < intervals; ++i) {
    const Quat middle = RotationOf(frames[2 * i + 1]);
    worstRotation = std::max({worstRotation, AngleBetweenDegrees(rotations[i], middle),
                              AngleBetweenDegrees(rotations[i + 1], middle)});
  }
  nearest = worstRotation <= kRotationToleranceDegrees * kRotationCheckShare;
  if (!nearest) return false;
  rotatedPositions.resize(intervals + 2);
  for (size_t i = 0; i <= intervals; ++i) rotatedPositions[i] = {positions[i], rotations[i]};
  rotatedPositions[intervals + 1] = rotatedPositions[intervals];
  // Only the entries side by side are read from here on.
  std::vector<Entry>().swap(positions);
  std::vector<Quat>().swap(rotations);
  return true;
}

bool PlacementTable::FillRotations(std::span<const SplineCurve::Frame> frames, std::span<const Quat> middles, int shift) {
  const auto every = size_t{1} << shift;
  const size_t intervals = (entryCount - 1) / every;
  rotations.resize(intervals + 2);
  for (size_t j = 0; j <= intervals; ++j) {
    Quat q = RotationOf(frames[2 * j * every]);
    // Neighbours on the same side, so that blending them turns the short way.
    if (j > 0 && Quat::Dot(rotations[j - 1], q) < 0) q = {-q.x, -q.y, -q.z, -q.w};
    rotations[j] = q;
  }
  rotations[intervals + 1] = rotations[intervals];
  rotationShift = shift;
  rotationMask = every - 1;
  rotationStepShare = 1.0f / static_cast<float>(every);

  // A bend that starts inside a step puts a kink in the turn, where the blend strays most, and
  // a kink may lie anywhere: the check looks at the middle of every position step.
  worstRotation = 0;
  const double h = curveLength / static_cast<double>(entryCount - 1);
  Vec3 p;
  Quat q;
  for (size_t i = 0; i < middles.size(); ++i) {
    At((static_cast<double>(i) + 0.5) * h, p, q);
    worstRotation = std::max(worstRotation, AngleBetweenDegrees(q, middles[i]));
  }
  return worstRotation <= kRotationToleranceDegrees * kRotationCheckShare;
}

}  // namespace quorb::platform
