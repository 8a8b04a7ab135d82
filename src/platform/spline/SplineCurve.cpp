#include "platform/spline/SplineCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorb::platform {
namespace {

using D3 = SplineCurve::D3;

constexpr D3 Add(D3 a, D3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr D3 Sub(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr D3 Mul(D3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Len(D3 a) { return std::sqrt(Dot(a, a)); }
constexpr D3 ToD(Vec3 v) { return {v.x, v.y, v.z}; }
constexpr Vec3 ToF(D3 v) { return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)}; }

// Five-point Gauss-Legendre on [-1, 1], exact for polynomials up to degree 9.
constexpr double kGlNodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                0.9061798459386640};
constexpr double kGlWeights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                  0.4786286704993665, 0.2369268850561891};

constexpr int kK = SplineCurve::kSamplesPerSegment;
constexpr double kH = 1.0 / kK;           // table interval, in u
constexpr Vec3 kUpReference{0, 0, -1};    // towards the viewer
constexpr float kMinProjectedUp = 0.05f;  // sine of the least angle between reference and track

Vec3 AnyPerpendicular(Vec3 t) {
  const Vec3 helper = std::fabs(t.y) < 0.9f ? Vec3::Up() : Vec3::Right();
  return Vec3::Cross(t, helper).Normalized();
}

Vec3 OffTangent(Vec3 v, Vec3 t) { return v - t * Vec3::Dot(v, t); }

}  // namespace

// [SECTION] Building

void SplineCurve::Build(std::span<const Vec3> points) { Build(points, LinearMap{}); }

void SplineCurve::Build(std::span<const Vec3> points, const LinearMap& metric) {
  // Rebuilding from points() hands the curve its own storage (or a part of it).
  const Vec3* own = controlPoints.data();
  const bool aliases = !controlPoints.empty() && points.data() >= own && points.data() < own + controlPoints.size();
  if (!aliases) {
    controlPoints.assign(points.begin(), points.end());
  } else if (points.data() != own || points.size() != controlPoints.size()) {
    std::vector<Vec3> part(points.begin(), points.end());
    controlPoints.swap(part);
  }
  mapX = ToD(metric.x);
  mapY = ToD(metric.y);
  mapZ = ToD(metric.z);
  segments.clear();
  cumulative.clear();
  lengthFits.clear();
  stepIntervals.clear();
  stepsPerLength = 0;
  samples.clear();
  sampleTangents.clear();
  sampleUps.clear();
  segmentBounds.clear();

  const int n = pointCount();
  if (n < 2) return;

  // Hermite form of each centripetal Catmull-Rom span; the ends get mirrored ghost points, so
  // the curve leaves the first point along the first chord.
  segments.resize(static_cast<size_t>(n - 1));
  for (int i = 0; i + 1 < n; ++i) {
    const D3 p1 = ToD(controlPoints[i]);
    const D3 p2 = ToD(controlPoints[i + 1]);
    const D3 p0 = i > 0 ? ToD(controlPoints[i - 1]) : Sub(Mul(p1, 2), p2);
    const D3 p3 = i + 2 < n ? ToD(controlPoints[i + 2]) : Sub(Mul(p2, 2), p1);
    Segment& s = segments[static_cast<size_t>(i)];
    s = Segment{p1, {}, {}, {}};
    const double chord = Len(Sub(p2, p1));
    if (chord < 1e-9) continue;  // a repeated point: the span stands still
    const double dt1 = std::sqrt(chord);
    double dt0 = std::sqrt(Len(Sub(p1, p0)));
    double dt2 = std::sqrt(Len(Sub(p3, p2)));
    if (dt0 < 1e-4) dt0 = dt1;
    if (dt2 < 1e-4) dt2 = dt1;
    const D3 m1 = Mul(Add(Sub(Mul(Sub(p1, p0), 1 / dt0), Mul(Sub(p2, p0), 1 / (dt0 + dt1))), Mul(Sub(p2, p1), 1 / dt1)),
                      dt1);
    const D3 m2 = Mul(Add(Sub(Mul(Sub(p2, p1), 1 / dt1), Mul(Sub(p3, p1), 1 / (dt1 + dt2))), Mul(Sub(p3, p2), 1 / dt2)),
                      dt1);
    s.b = m1;
    s.c = Sub(Sub(Mul(Sub(p2, p1), 3), Mul(m1, 2)), m2);
    s.d = Add(Add(Mul(Sub(p1, p2), 2), m1), m2);
  }

  const int intervals = segmentCount() * kK;
  cumulative.resize(static_cast<size_t>(intervals + 1));
  lengthFits.resize(static_cast<size_t>(intervals));
  samples.resize(static_cast<size_t>(intervals + 1));
  sampleTangents.resize(static_cast<size_t>(intervals + 1));
  sampleUps.resize(static_cast<size_t>(intervals + 1));
  cumulative[0] = 0;
  for (int k = 0; k < intervals; ++k) {
    const int seg = k / kK;
    const double t0 = (k % kK) * kH;
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += kGlWeights[i] * MeasuredSpeed({seg, t0 + 0.5 * kH * (1 + kGlNodes[i])});
    cumulative[k + 1] = cumulative[k] + sum * 0.5 * kH;
    const double s0 = cumulative[k], delta = cumulative[k + 1] - s0;
    const double v0 = MeasuredSpeed({seg, t0}) * kH, v1 = MeasuredSpeed({seg, t0 + kH}) * kH;
    lengthFits[static_cast<size_t>(k)] = {s0, delta, v0, 3 * delta - 2 * v0 - v1, -2 * delta + v0 + v1};
  }

  // Twice as many steps as intervals: the walk from a step's entry rarely passes more than one
  // interval, unless the intervals differ in length by much more than that factor.
  if (length() > 0) {
    const int steps = 2 * intervals;
    stepIntervals.resize(static_cast<size_t>(steps));
    stepsPerLength = steps / length();
    int k = 0;
    for (int i = 0; i < steps; ++i) {
      const double start = i / stepsPerLength;
      while (k + 1 < intervals && cumulative[k + 1] <= start) ++k;
      stepIntervals[static_cast<size_t>(i)] = k;
    }
  }

  // Positions and directions at the table boundaries; still spans borrow the last usable
  // direction.
  int firstUsable = -1;
  for (int k = 0; k <= intervals; ++k) {
    const Spot at = Locate(k * kH);
    samples[k] = Measured(PositionAt(at));
    const D3 d = DerivativeAt(at);
    const double len = Len(d);
    if (len > 1e-12) {
      sampleTangents[k] = ToF(Mul(d, 1 / len));
      if (firstUsable < 0) firstUsable = k;
    } else {
      sampleTangents[k] = k > 0 ? sampleTangents[k - 1] : Vec3::Forward();
    }
  }
  if (firstUsable < 0) {
    std::fill(sampleTangents.begin(), sampleTangents.end(), Vec3::Forward());
  } else {
    for (int k = 0; k < firstUsable; ++k) sampleTangents[k] = sampleTangents[firstUsable];
  }

  // Up starts as the reference axis off the first direction and is carried along by double
  // reflection (a rotation-minimising frame), so it turns only as much as the track does and
  // never twists around it, even where the track runs along the reference axis.
  {
    const Vec3 t0 = sampleTangents[0];
    Vec3 up = OffTangent(kUpReference, t0);
    if (up.Magnitude() < kMinProjectedUp) up = OffTangent(Vec3::Up(), t0);
    sampleUps[0] = up.Magnitude() < kMinProjectedUp ? AnyPerpendicular(t0) : up.Normalized();
  }
  D3 x0 = PositionAt(Locate(0));
  for (int k = 0; k < intervals; ++k) {
    const D3 x1 = PositionAt(Locate((k + 1) * kH));
    const D3 v1 = Sub(x1, x0);
    const double c1 = Dot(v1, v1);
    D3 r = ToD(sampleUps[k]), t = ToD(sampleTangents[k]);
    if (c1 > 1e-24) {
      r = Sub(r, Mul(v1, 2 / c1 * Dot(v1, r)));
      t = Sub(t, Mul(v1, 2 / c1 * Dot(v1, t)));
    }
    const D3 v2 = Sub(ToD(sampleTangents[k + 1]), t);
    const double c2 = Dot(v2, v2);
    if (c2 > 1e-24) r = Sub(r, Mul(v2, 2 / c2 * Dot(v2, r)));
    const Vec3 next = sampleTangents[k + 1];
    const Vec3 up = OffTangent(ToF(r), next);
    sampleUps[k + 1] = up.Magnitude() > 1e-4f ? up.Normalized() : AnyPerpendicular(next);
    x0 = x1;
  }

  // A sphere around each span's samples lets a projection skip spans far from the point.
  segmentBounds.resize(segments.size());
  for (int seg = 0; seg < segmentCount(); ++seg) {
    const int k0 = seg * kK;
    D3 lo = samples[k0], hi = samples[k0];
    for (int k = k0 + 1; k <= k0 + kK; ++k) {
      lo = {std::min(lo.x, samples[k].x), std::min(lo.y, samples[k].y), std::min(lo.z, samples[k].z)};
      hi = {std::max(hi.x, samples[k].x), std::max(hi.y, samples[k].y), std::max(hi.z, samples[k].z)};
    }
    Bounds& b = segmentBounds[static_cast<size_t>(seg)];
    b.centre = Mul(Add(lo, hi), 0.5);
    b.radius = 0;
    for (int k = k0; k <= k0 + kK; ++k) b.radius = std::max(b.radius, Len(Sub(samples[k], b.centre)));
  }
}

// [SECTION] Evaluation

// Callers make sure there is at least one span.
SplineCurve::Spot SplineCurve::Locate(double u) const {
  const int last = segmentCount() - 1;
  const int seg = std::clamp(static_cast<int>(std::floor(u)), 0, last);
  return {seg, std::clamp(u - seg, 0.0, 1.0)};
}

SplineCurve::D3 SplineCurve::PositionAt(Spot at) const {
  const Segment& s = segments[static_cast<size_t>(at.segment)];
  const double t = at.t;
  return Add(s.a, Mul(Add(s.b, Mul(Add(s.c, Mul(s.d, t)), t)), t));
}

SplineCurve::D3 SplineCurve::DerivativeAt(Spot at) const {
  const Segment& s = segments[static_cast<size_t>(at.segment)];
  return Add(s.b, Mul(Add(Mul(s.c, 2), Mul(s.d, 3 * at.t)), at.t));
}

SplineCurve::D3 SplineCurve::SecondDerivativeAt(Spot at) const {
  const Segment& s = segments[static_cast<size_t>(at.segment)];
  return Add(Mul(s.c, 2), Mul(s.d, 6 * at.t));
}

SplineCurve::D3 SplineCurve::Measured(D3 v) const {
  return Add(Add(Mul(mapX, v.x), Mul(mapY, v.y)), Mul(mapZ, v.z));
}

double SplineCurve::MeasuredSpeed(Spot at) const { return Len(Measured(DerivativeAt(at))); }

Vec3 SplineCurve::Position(double u) const {
  if (segments.empty()) return controlPoints.empty() ? Vec3{} : controlPoints[0];
  return ToF(PositionAt(Locate(u)));
}

Vec3 SplineCurve::Derivative(double u) const { return segments.empty() ? Vec3{} : ToF(DerivativeAt(Locate(u))); }

Vec3 SplineCurve::TangentAt(Spot at, double u) const {
  const D3 d = DerivativeAt(at);
  const double len = Len(d);
  if (len > 1e-12) return ToF(Mul(d, 1 / len));
  const int k = std::clamp(static_cast<int>(std::lround(u / kH)), 0, static_cast<int>(sampleTangents.size()) - 1);
  return sampleTangents[static_cast<size_t>(k)];
}

Vec3 SplineCurve::Tangent(double u) const {
  if (segments.empty()) return Vec3::Forward();
  return TangentAt(Locate(u), u);
}

Vec3 SplineCurve::UpAt(double u, Vec3 tangent) const {
  const int k = IntervalOf(u);
  const float f = static_cast<float>(std::clamp(u / kH - k, 0.0, 1.0));
  const Vec3 up = OffTangent(Vec3::LerpUnclamped(sampleUps[k], sampleUps[k + 1], f), tangent);
  const float m = up.Magnitude();
  return m > 1e-4f ? up / m : AnyPerpendicular(tangent);
}

Vec3 SplineCurve::Up(double u) const { return FrameAt(u).up; }

SplineCurve::Frame SplineCurve::FrameAt(double u) const {
  if (segments.empty()) return {Position(0), Vec3::Forward(), Vec3::Up()};
  u = std::clamp(u, 0.0, static_cast<double>(segmentCount()));
  const Spot at = Locate(u);
  Frame f;
  f.position = ToF(PositionAt(at));
  f.tangent = TangentAt(at, u);
  f.up = UpAt(u, f.tangent);
  return f;
}

// [SECTION] Arc length

int SplineCurve::IntervalOf(double u) const {
  const int intervals = static_cast<int>(cumulative.size()) - 1;
  return std::clamp(static_cast<int>(std::floor(u / kH)), 0, intervals - 1);
}

// Length from the start of interval k to the fraction tau of it: the cubic Hermite fit to the
// interval's end lengths and speeds, within a few 1e-9 of the length for these intervals.
double SplineCurve::LengthInInterval(int k, double tau) const {
  const LengthFit& fit = lengthFits[static_cast<size_t>(k)];
  return fit.s0 + tau * (fit.v0 + tau * (fit.c2 + tau * fit.c3));
}

double SplineCurve::DistanceAtParameter(double u) const {
  if (segments.empty()) return 0;
  u = std::clamp(u, 0.0, static_cast<double>(segmentCount()));
  const int k = IntervalOf(u);
  return LengthInInterval(k, std::clamp(u / kH - k, 0.0, 1.0));
}

inline void SplineCurve::IntervalAtDistance(double distance, int& k, double& tau) const {
  // The last interval starting at or below the distance: from the entry of the distance's
  // step, forward past the intervals that start before it (back, should rounding put the entry
  // one too far).
  const int intervals = static_cast<int>(cumulative.size()) - 1;
  const int steps = static_cast<int>(stepIntervals.size());
  const int step = std::min(static_cast<int>(distance * stepsPerLength), steps - 1);
  k = stepIntervals[static_cast<size_t>(step)];
  while (k + 1 < intervals && cumulative[k + 1] <= distance) ++k;
  while (k > 0 && cumulative[k] > distance) --k;
  const LengthFit& fit = lengthFits[static_cast<size_t>(k)];
  const double s0 = fit.s0, delta = fit.delta, v0 = fit.v0, c2 = fit.c2, c3 = fit.c3;
  tau = 0;
  if (delta <= 0) return;
  tau = (distance - s0) / delta;
  for (int i = 0; i < 4; ++i) {
    const double f = s0 + tau * (v0 + tau * (c2 + tau * c3)) - distance;
    if (std::fabs(f) <= 1e-13 * delta) break;  // as close as the table can tell
    const double slope = v0 + tau * (2 * c2 + tau * 3 * c3);
    if (!(slope > 1e-12 * delta)) break;
    const double next = std::clamp(tau - f / slope, 0.0, 1.0);
    if (std::fabs(next - tau) < 1e-14) {
      tau = next;
      break;
    }
    tau = next;
  }
}

double SplineCurve::ParameterAtDistance(double distance) const {
  if (segments.empty()) return 0;
  if (!(distance > 0)) return 0;  // also NaN
  if (distance >= length()) return segmentCount();
  int k;
  double tau;
  IntervalAtDistance(distance, k, tau);
  return (k + tau) * kH;
}

SplineCurve::Frame SplineCurve::FrameAtDistance(double distance, double& parameter) const {
  if (segments.empty()) {
    parameter = 0;
    return FrameAt(0);
  }
  int k = 0;
  double tau = 0;
  if (!(distance > 0)) {
  } else if (distance >= length()) {
    k = static_cast<int>(cumulative.size()) - 2;
    tau = 1;
  } else {
    IntervalAtDistance(distance, k, tau);
  }
  parameter = (k + tau) * kH;
  // As FrameAt, with the span and the table interval already known.
  const int seg = k / kK;
  const Segment& s = segments[static_cast<size_t>(seg)];
  const double t = ((k - seg * kK) + tau) * kH;
  Frame f;
  f.position = ToF(Add(s.a, Mul(Add(s.b, Mul(Add(s.c, Mul(s.d, t)), t)), t)));
  const D3 d = Add(s.b, Mul(Add(Mul(s.c, 2), Mul(s.d, 3 * t)), t));
  const double len = Len(d);
  if (len > 1e-12) {
    f.tangent = ToF(Mul(d, 1 / len));
  } else {
    f.tangent = sampleTangents[static_cast<size_t>(tau < 0.5 ? k : k + 1)];
  }
  const Vec3 up = OffTangent(Vec3::LerpUnclamped(sampleUps[k], sampleUps[k + 1], static_cast<float>(tau)), f.tangent);
  const float m = up.Magnitude();
  f.up = m > 1e-4f ? up * (1 / m) : AnyPerpendicular(f.tangent);
  return f;
}

double SplineCurve::NearestParameter(Vec3 localPoint) const {
  if (segments.empty()) return 0;
  const D3 q = Measured(ToD(localPoint));

  double best = std::numeric_limits<double>::infinity();
  int bestInterval = 0;
  double bestT = 0;
  auto scanSegment = [&](int seg) {
    for (int k = seg * kK; k < (seg + 1) * kK; ++k) {
      const D3 a = samples[k];
      const D3 v = Sub(samples[k + 1], a);
      const double vv = Dot(v, v);
      const double t = vv > 0 ? std::clamp(Dot(Sub(q, a), v) / vv, 0.0, 1.0) : 0.0;
      const D3 off = Sub(q, Add(a, Mul(v, t)));
      const double d2 = Dot(off, off);
      if (d2 < best) {
        best = d2;
        bestInterval = k;
        bestT = t;
      }
    }
  };
  auto lowerBound = [&](int seg) {
    const Bounds& b = segmentBounds[static_cast<size_t>(seg)];
    const double d = std::max(0.0, Len(Sub(q, b.centre)) - b.radius);
    return d * d;
  };
  // The span whose bounds come closest first, so that the others are mostly skipped.
  int first = 0;
  double firstBound = std::numeric_limits<double>::infinity();
  for (int seg = 0; seg < segmentCount(); ++seg) {
    const double lb = lowerBound(seg);
    if (lb < firstBound) {
      firstBound = lb;
      first = seg;
    }
  }
  scanSegment(first);
  for (int seg = 0; seg < segmentCount(); ++seg)
    if (seg != first && lowerBound(seg) < best) scanSegment(seg);

  // Refine on the curve itself: Newton on the derivative of the squared distance, kept near
  // the chord that won.
  const double u0 = (bestInterval + bestT) * kH;
  const double lo = std::max(0.0, bestInterval * kH - kH);
  const double hi = std::min(static_cast<double>(segmentCount()), (bestInterval + 1) * kH + kH);
  double u = u0;
  for (int i = 0; i < 8; ++i) {
    const Spot at = Locate(u);
    const D3 p = Sub(Measured(PositionAt(at)), q);
    const D3 d1 = Measured(DerivativeAt(at));
    const D3 d2 = Measured(SecondDerivativeAt(at));
    const double g = Dot(p, d1);
    const double gp = Dot(d1, d1) + Dot(p, d2);
    if (gp <= 1e-18) break;
    const double du = std::clamp(-g / gp, -kH, kH);
    u = std::clamp(u + du, lo, hi);
    if (std::fabs(du) < 1e-12) break;
  }
  const D3 atRefined = Sub(Measured(PositionAt(Locate(u))), q);
  const D3 atChord = Sub(Measured(PositionAt(Locate(u0))), q);
  return Dot(atRefined, atRefined) <= Dot(atChord, atChord) ? u : u0;
}

}  // namespace quorb::platform
