/*
 * Measures a curve in world lengths while keeping it in local space, and turns places on it into
 * world samples. Percents become distances, the curve gives a local frame at that distance, and
 * ToWorld carries the frame through the cached world matrix. WorldMatrix refreshes that matrix and
 * its two flags, so it has to run before ToWorld or before either flag is read. New points drop
 * the placement table, which is built again when next asked for, and rebuild the bound users.
 */
#include "platform/spline/TrackSpline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/math/Mat4.h"
#include "platform/scene/Transform.h"
#include "platform/spline/PlacementTable.h"
#include "platform/spline/SplineUser.h"
#include "platform/spline/TrackPlacer.h"

namespace quorb::platform {

TrackSpline::TrackSpline() = default;
// Defined where PlacementTable is a complete type, which deleting the owned table needs.
TrackSpline::~TrackSpline() = default;

void TrackSpline::SetPoints(std::span<const Vec3> localPoints) {
  SplineCurve::LinearMap map;
  // Forgets the cached chain, so the call below computes the matrix afresh even if no pose has
  // changed.
  chainDepth = -1;
  const Mat4& m = WorldMatrix();
  map.x = {m.m[0][0], m.m[0][1], m.m[0][2]};
  map.y = {m.m[1][0], m.m[1][1], m.m[1][2]};
  map.z = {m.m[2][0], m.m[2][1], m.m[2][2]};
  curve.Build(localPoints, map);
  // The table must go before the users rebuild, or a placer taken in their Rebuild would read
  // places of the former curve.
  placementTable.reset();
  ++version;
  // The size is read again at each step, so a user added during a rebuild is reached too.
  for (size_t i = 0; i < boundUsers.size(); ++i) boundUsers[i]->Rebuild();
}

// Fits the same points again, which measures the lengths under the object's present rotation and
// scale.
void TrackSpline::Rebuild() { SetPoints(curve.points()); }

// Percents are fractions of length, so no curve evaluation is needed and their order does not
// matter: 0.75 and 0.25 on a track 40 long give 20.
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
  // Called for its effect: ToWorld reads the cached matrix and flags without refreshing them.
  WorldMatrix();
  double u;
  return ToWorld(curve.FrameAtDistance(d, u), d);
}

// The reference holds until SetPoints next drops the table.
const PlacementTable& TrackSpline::placements() const {
  if (!placementTable) {
    placementTable = std::make_unique<PlacementTable>();
    placementTable->Build(curve);
  }
  return *placementTable;
}

TrackPlacer TrackSpline::Placer() const {
  TrackPlacer p;
  p.spline = this;
  p.splineId = Id();
  p.trackLength = length();
  // Comes before the test of worldRigid, which this call brings up to date.
  const Mat4& m = WorldMatrix();
  const PlacementTable& table = placements();
  // The table is in local space and measured in world units: it holds for any pose that keeps
  // lengths, and a scaled object is placed exactly.
  if (!table.usable() || !worldRigid) {
    p.kind = TrackPlacer::Kind::Exact;
    return p;
  }
  p.table = &table;
  p.offset = {m.m[3][0], m.m[3][1], m.m[3][2]};
  if (worldTranslates) {
    p.kind = TrackPlacer::Kind::Moves;
    return p;
  }
  p.kind = TrackPlacer::Kind::Turns;
  p.axisX = {m.m[0][0], m.m[0][1], m.m[0][2]};
  p.axisY = {m.m[1][0], m.m[1][1], m.m[1][2]};
  p.axisZ = {m.m[2][0], m.m[2][1], m.m[2][2]};
  SplineSample frame;
  frame.tangent = p.axisZ;
  frame.up = p.axisY;
  // Borrows the sample's conversion: the object's z axis stands in as tangent and its y axis as
  // up, giving the same rotation as the three columns.
  p.turn = frame.rotation();
  return p;
}

// The search runs in local space, and the parameter found is then turned into a length, from which
// the percent follows.
SplineSample TrackSpline::Project(Vec3 worldPoint) const {
  const double u = curve.NearestParameter(transform()->InverseTransformPoint(worldPoint));
  return SampleAt(u, std::clamp(curve.DistanceAtParameter(u), 0.0, length()));
}

const Mat4& TrackSpline::WorldMatrix() const {
  if (chainDepth >= 0) {
    // Stamps never repeat, so the same objects with the same stamps carry the same poses.
    int depth = 0;
    const Transform* t = transform();
    for (; t && depth < chainDepth; t = t->parent(), ++depth)
      if (t != chainTransforms[depth] || t->poseStamp() != chainStamps[depth]) break;
    // Both chains must end together; an ancestor added above or removed leaves one of them longer.
    if (!t && depth == chainDepth) return worldMatrix;
  }
  // The matrix depends on nothing but the local poses along the chain, so equal poses (bit for
  // bit) give the same matrix whichever objects carry them.
  int depth = 0;
  // With nothing cached the walk is skipped and the matrix is computed.
  bool same = chainDepth >= 0;
  for (const Transform* t = transform(); t && same; t = t->parent(), ++depth) {
    if (depth >= chainDepth) {
      same = false;
      break;
    }
    const Pose pose{t->localPosition(), t->localRotation(), t->localScale()};
    same = std::memcmp(&pose, &chainPoses[depth], sizeof(Pose)) == 0;
  }
  if (same && depth == chainDepth) {
    // Records the new stamps so that the next call passes the quicker test; the version stays, as
    // the matrix has not changed.
    NoteChainStamps();
    return worldMatrix;
  }

  const Transform* own = transform();
  worldMatrix = own->localToWorldMatrix();
  {
    const Mat4& m = worldMatrix;
    const Vec3 cx{m.m[0][0], m.m[0][1], m.m[0][2]}, cy{m.m[1][0], m.m[1][1], m.m[1][2]},
        cz{m.m[2][0], m.m[2][1], m.m[2][2]};
    constexpr float kSlack = 1e-5f;
    auto unit = [](Vec3 v) { return std::fabs(v.SqrMagnitude() - 1) <= kSlack; };
    auto square = [](Vec3 a, Vec3 b) { return std::fabs(Vec3::Dot(a, b)) <= kSlack; };
    // The slack applies to squared lengths: a scale of 1.001 gives 1.002001, far outside it, so
    // the object counts as scaled.
    worldRigid = unit(cx) && unit(cy) && unit(cz) && square(cx, cy) && square(cy, cz) && square(cz, cx) &&
                 m.m[0][3] == 0 && m.m[1][3] == 0 && m.m[2][3] == 0 && m.m[3][3] == 1;
    worldTranslates = worldRigid && cx == Vec3{1, 0, 0} && cy == Vec3{0, 1, 0} && cz == Vec3{0, 0, 1};
  }
  depth = 0;
  for (const Transform* t = own; t; t = t->parent(), ++depth)
    if (depth < kCachedChainDepth) chainPoses[depth] = Pose{t->localPosition(), t->localRotation(), t->localScale()};
  // The walk above counts past the cache's end. A chain that does not fit is marked uncached, and
  // the next call computes the matrix again.
  chainDepth = depth <= kCachedChainDepth ? depth : -1;
  NoteChainStamps();
  ++version;
  return worldMatrix;
}

// Relies on chainDepth being set already; at -1 it records nothing.
void TrackSpline::NoteChainStamps() const {
  int depth = 0;
  for (const Transform* t = transform(); t && depth < chainDepth; t = t->parent(), ++depth) {
    chainTransforms[depth] = t;
    chainStamps[depth] = t->poseStamp();
  }
}

SplineSample TrackSpline::SampleAt(double u, double distance) const {
  WorldMatrix();
  return ToWorld(curve.FrameAt(u), distance);
}

// The world matrix is up to date.
SplineSample TrackSpline::ToWorld(const SplineCurve::Frame& f, double distance) const {
  const Mat4& m = worldMatrix;
  SplineSample s;
  s.distance = distance;
  s.percent = PercentAtDistance(distance);
  // A pure move leaves directions alone, so the curve's tangent and up pass through untouched.
  if (worldTranslates) {
    s.position = f.position + Vec3{m.m[3][0], m.m[3][1], m.m[3][2]};
    s.tangent = f.tangent;
    s.up = f.up;
    return s;
  }
  s.position = m.MultiplyPoint(f.position);
  if (worldRigid) {
    // The curve's tangent and up are unit and perpendicular, and a turn keeps them so: one
    // Newton step on 1/|v| (no root, no division) takes off the rounding.
    auto unit = [](Vec3 v) { return v * (1.5f - 0.5f * v.SqrMagnitude()); };
    // For a squared length of 1.00001 the factor is 0.999995, which brings the vector back to
    // unit.
    const Vec3 tangent = unit(m.MultiplyVector(f.tangent));
    const Vec3 up = m.MultiplyVector(f.up);
    s.tangent = tangent;
    s.up = unit(up - tangent * Vec3::Dot(up, tangent));
    return s;
  }
  const Vec3 tangent = m.MultiplyVector(f.tangent).Normalized();
  // Where the scale flattens the tangent to nothing, the sample keeps its default direction.
  if (tangent.SqrMagnitude() > 0) s.tangent = tangent;
  // Non-uniform scale can tilt the mapped up vector off the tangent; square it up again.
  const Vec3 up = m.MultiplyVector(f.up);
  const Vec3 squared = (up - s.tangent * Vec3::Dot(up, s.tangent)).Normalized();
  if (squared.SqrMagnitude() > 0) s.up = squared;
  return s;
}

// Adding a user twice keeps one entry, so SetPoints rebuilds it once.
void TrackSpline::AddUser(SplineUser* user) {
  if (std::find(boundUsers.begin(), boundUsers.end(), user) == boundUsers.end()) boundUsers.push_back(user);
}

// A user not in the list is ignored, and the others keep their order.
void TrackSpline::RemoveUser(SplineUser* user) {
  const auto it = std::find(boundUsers.begin(), boundUsers.end(), user);
  if (it != boundUsers.end()) boundUsers.erase(it);
}

}  // namespace quorb::platform
