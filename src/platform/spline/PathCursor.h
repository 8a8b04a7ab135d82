#pragma once
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineUser.h"

namespace quorb::platform {

// Places its own transform on a track: position at the place, rotation forward along the
// tangent. In distance mode the cursor keeps a distance in world units from the track start;
// in percent mode a percent. A negative or past-the-end distance is kept as it was given,
// while the place (and the percent reported) is clamped to the track, so a chain may run
// behind the start and come back. Every setter places the cursor at once without allocating.
// A value set while no track is bound is held as given and converted to the mode's kind when a
// track arrives.
class PathCursor : public SplineUser {
 public:
  enum class Mode { Distance, Percent };

  Mode mode() const { return cursorMode; }
  // Switches the kept value to the other kind, keeping the place.
  void SetMode(Mode newMode);

  void SetDistance(double distance);
  // The same through a placer of the cursor's own track, taken for a pass over many cursors
  // (see TrackPlacer): the place comes from the track's placement table. A cursor in percent
  // mode, or bound to another track, is set as by SetDistance(distance).
  void SetDistance(double distance, const TrackPlacer& placer);
  void SetPercent(double percent);
  // Distance mode: the distance as given. Percent mode: the percent's distance along the track.
  double distance() const { return holdsPercent ? DistanceOfPercent() : value; }
  // The place as a percent of the track, 0…1.
  double percent() const;
  // The place of the held value, in world space, as EvaluateAtDistance gives it (a cursor
  // placed through a placer evaluates it here, on the first read).
  const SplineSample& result() const;

  // Places the cursor again (after its track changed length, say).
  void Rebuild() override;

 private:
  void Settle(const TrackSpline* t);
  double DistanceOfPercent() const;

  Mode cursorMode = Mode::Distance;
  double value = 0;           // a distance, or a percent when holdsPercent
  bool holdsPercent = false;  // matches the mode whenever a track is bound
  mutable SplineSample place;
  // `place` was taken from the held value on the bound track: its percent is the cursor's.
  mutable bool placed = false;
  // The rotation last made and the directions it was made from.
  Vec3 rotatedTangent = SplineSample{}.tangent;
  Vec3 rotatedUp = SplineSample{}.up;
  Quat placeRotation = SplineSample{}.rotation();
};

}  // namespace quorb::platform
