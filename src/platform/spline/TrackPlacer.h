#pragma once
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectId.h"
#include "platform/spline/PlacementTable.h"

namespace quorb::platform {

class TrackSpline;

// Places many things along one track in one pass: the track's world pose and its placement
// table are looked up once, when the placer is taken (TrackSpline::Placer), and each place is
// then an interpolation of the table (within PlacementTable's tolerances of
// EvaluateAtDistance) moved by that pose. A track whose object is scaled, or too long and tight
// for a table, is placed exactly, one evaluation at a time.
//
// A placer holds for as long as neither the track nor its object changes: take one for each
// pass, within a frame, and let it go. A default placer belongs to no track and places nothing.
class TrackPlacer {
 public:
  TrackPlacer() = default;

  const TrackSpline* track() const { return spline; }
  ObjectId trackId() const { return splineId; }
  // World length of the track (0 for no track).
  double length() const { return trackLength; }

  // The world place `distance` along the track (clamped to it): position, and rotation forward
  // along the track with its up as EvaluateAtDistance's.
  [[gnu::always_inline]] void Place(double distance, Vec3& position, Quat& rotation) const {
    switch (kind) {
      case Kind::Moves:
        table->At(distance, position, rotation);
        position += offset;
        return;
      case Kind::Turns: {
        Vec3 local;
        Quat localRotation;
        table->At(distance, local, localRotation);
        position = axisX * local.x + axisY * local.y + axisZ * local.z + offset;
        rotation = turn * localRotation;
        return;
      }
      case Kind::Exact:
        PlaceExactly(distance, position, rotation);
        return;
      case Kind::None:
        return;
    }
  }

 private:
  friend class TrackSpline;
  enum class Kind { None, Moves, Turns, Exact };

  void PlaceExactly(double distance, Vec3& position, Quat& rotation) const;

  const TrackSpline* spline = nullptr;
  ObjectId splineId;
  const PlacementTable* table = nullptr;
  Kind kind = Kind::None;
  double trackLength = 0;
  // The track object's world pose: a move, and for Turns a rotation too (columns and quaternion).
  Vec3 offset{};
  Vec3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};
  Quat turn{};
};

}  // namespace quorb::platform
