#include "platform/spline/TrackSpline.h"

#include <algorithm>

#include "platform/math/Mat4.h"
#include "platform/scene/Transform.h"
#include "platform/spline/SplineUser.h"

namespace quorb::platform {

void TrackSpline::SetPoints(std::span<const Vec3> localPoints) {
  SplineCurve::LinearMap map;
  const Mat4 m = transform()->localToWorldMatrix();
  map.x = {m.m[0][0], m.m[0][1], m.m[0][2]};
  map.y = {m.m[1][0], m.m[1][1], m.m[1][2]};
  map.z = {m.m[2][0], m.m[2][1], m.m[2][2]};
  curve.Build(localPoints, map);
  for (size_t i = 0; i < boundUsers.size(); ++i) boundUsers[i]->Rebuild();
}

void TrackSpline::Rebuild() { SetPoints(curve.points()); }

double TrackSpline::CalculateLength(double fromPercent, double toPercent) const {
  const double a = std::clamp(fromPercent, 0.0, 1.0), b = std::clamp(toPercent, 0.0, 1.0);
  return (a < b ? b - a : a - b) * length();
}

double TrackSpline::PercentAtDistance(double distance) const {
  const double total = length();
  return total > 0 ? std::clamp(distance / total, 0.0, 1.0) : 0.0;
}

double TrackSpline::DistanceAtPercent(double percent) const { return std::clamp(percent, 0.0, 1.0) * length(); }

SplineSample TrackSpline::Evaluate(double percent) const { return EvaluateAtDistance(DistanceAtPercent(percent)); }

SplineSample TrackSpline::EvaluateAtDistance(double distance) const {
  const double d = std::clamp(distance, 0.0, length());
  return SampleAt(curve.ParameterAtDistance(d), d);
}

SplineSample TrackSpline::Project(Vec3 worldPoint) const {
  const double u = curve.NearestParameter(transform()->InverseTransformPoint(worldPoint));
  return SampleAt(u, std::clamp(curve.DistanceAtParameter(u), 0.0, length()));
}

SplineSample TrackSpline::SampleAt(double u, double distance) const {
  const Mat4 m = transform()->localToWorldMatrix();
  SplineSample s;
  s.distance = distance;
  s.percent = PercentAtDistance(distance);
  const SplineCurve::Frame f = curve.FrameAt(u);
  s.position = m.MultiplyPoint(f.position);
  const Vec3 tangent = m.MultiplyVector(f.tangent).Normalized();
  if (tangent.SqrMagnitude() > 0) s.tangent = tangent;
  // Non-uniform scale can tilt the mapped up vector off the tangent; square it up again.
  const Vec3 up = m.MultiplyVector(f.up);
  const Vec3 squared = (up - s.tangent * Vec3::Dot(up, s.tangent)).Normalized();
  if (squared.SqrMagnitude() > 0) s.up = squared;
  return s;
}

void TrackSpline::AddUser(SplineUser* user) {
  if (std::find(boundUsers.begin(), boundUsers.end(), user) == boundUsers.end()) boundUsers.push_back(user);
}

void TrackSpline::RemoveUser(SplineUser* user) {
  const auto it = std::find(boundUsers.begin(), boundUsers.end(), user);
  if (it != boundUsers.end()) boundUsers.erase(it);
}

}  // namespace quorb::platform
