#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/SplineSample.h"

namespace quorb::platform {

class PlacementTable;
class SplineUser;
class TrackPlacer;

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
  TrackSpline();
  ~TrackSpline() override;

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
  // For placing many things in one pass (a chain of balls): see TrackPlacer. The first call
  // after the points change builds the track's placement table.
  TrackPlacer Placer() const;
  const PlacementTable& placements() const;
  // The track's place nearest to a world point (its percent and its length from the start).
  SplineSample Project(Vec3 worldPoint) const;

  // [SECTION] Users
  // The components bound to this track, in binding order.
  const std::vector<SplineUser*>& users() const { return boundUsers; }
  const SplineCurve& shape() const { return curve; }

  // Changes whenever the places on the track may have moved: new points, a rebuild, or a new
  // pose of the object or of one of its parents (noticed at the next query).
  std::uint64_t placesVersion() const {
    WorldMatrix();
    return version;
  }

 private:
  friend class SplineUser;

  // The local pose of one object on the parent chain, as the world matrix was made from it.
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  static constexpr int kCachedChainDepth = 8;

  SplineSample SampleAt(double u, double distance) const;
  // A local frame of the curve as a world place.
  SplineSample ToWorld(const SplineCurve::Frame& f, double distance) const;
  // The object's local-to-world matrix. Kept until a local pose on the parent chain differs
  // from the one it was made from, so placing a thousand balls does not multiply matrices a
  // thousand times; while no pose on the chain has been written, telling so is one compare of
  // a pose stamp per link.
  const Mat4& WorldMatrix() const;
  // Notes the objects on the chain and their pose stamps, the chain being as kept.
  void NoteChainStamps() const;
  void AddUser(SplineUser* user);
  void RemoveUser(SplineUser* user);

  SplineCurve curve;
  // Made on first use for the curve as it stands; reset with the points.
  mutable std::unique_ptr<PlacementTable> placementTable;
  std::vector<SplineUser*> boundUsers;  // each user leaves this list when it is destroyed or rebound
  mutable Mat4 worldMatrix;
  // The matrix turns without scaling (columns orthonormal), so mapped unit vectors stay unit
  // to within rounding.
  mutable bool worldRigid = false;
  mutable bool worldTranslates = false;  // … and does not even turn: only moves
  mutable Pose chainPoses[kCachedChainDepth];
  mutable const Transform* chainTransforms[kCachedChainDepth] = {};
  mutable std::uint64_t chainStamps[kCachedChainDepth] = {};
  mutable int chainDepth = -1;  // -1: no matrix kept (none made yet, or the chain is too deep)
  mutable std::uint64_t version = 0;
};

}  // namespace quorb::platform
