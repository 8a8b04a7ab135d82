#pragma once
#include <span>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/SplineSample.h"

namespace quorb::platform {

class SplineUser;

// The path of one track: a smooth curve through control points given in the local space of
// its scene object (centripetal Catmull-Rom, through every point). Percents are fractions of
// the track's length, so percent p lies p × length() world units from the start; every result
// is in world space, through the object's transform.
//
// Lengths are measured in world units with the object's rotation and scale at the last
// rebuild. Moving or turning the track object later needs nothing; after scaling it, call
// Rebuild(). The components bound to the track (its users) are rebuilt with it.
class TrackSpline : public Component {
 public:
  // [SECTION] Points
  // Replaces the control points (local space) and rebuilds the track and its users.
  void SetPoints(std::span<const Vec3> localPoints);
  const std::vector<Vec3>& points() const { return curve.points(); }
  int pointCount() const { return curve.pointCount(); }
  // Measures the curve again under the object's present transform, then rebuilds every user.
  void Rebuild();

  // [SECTION] Lengths and percents
  // World length of the whole track.
  double length() const { return curve.length(); }
  // World length between two percents (each clamped to 0…1), whatever their order.
  double CalculateLength(double fromPercent = 0.0, double toPercent = 1.0) const;
  // Percent of the place `distance` world units from the start (clamped to the track).
  double PercentAtDistance(double distance) const;
  double DistanceAtPercent(double percent) const;

  // [SECTION] Places (allocation-free, O(log n) in the control points)
  SplineSample Evaluate(double percent) const;
  SplineSample EvaluateAtDistance(double distance) const;
  Vec3 EvaluatePosition(double percent) const { return Evaluate(percent).position; }
  // The track's place nearest to a world point (its percent and its length from the start).
  SplineSample Project(Vec3 worldPoint) const;

  // [SECTION] Users
  // The components bound to this track, in binding order.
  const std::vector<SplineUser*>& users() const { return boundUsers; }
  const SplineCurve& shape() const { return curve; }

 private:
  friend class SplineUser;

  SplineSample SampleAt(double u, double distance) const;
  void AddUser(SplineUser* user);
  void RemoveUser(SplineUser* user);

  SplineCurve curve;
  std::vector<SplineUser*> boundUsers;  // each user leaves this list when it is destroyed or rebound
};

}  // namespace quorb::platform
