#pragma once
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineUser.h"

namespace quorb::platform {

// Projects its own world position onto its track: the nearest place, its percent and its
// length from the track start. It projects when bound or rebuilt and on Project(); it does not
// move its transform.
class TrackProjector : public SplineUser {
 public:
  // Projects the transform's present position now (allocation-free).
  void Project();
  double percent() const { return place.percent; }
  // Length of the track from its start to the projected place, in world units.
  double distance() const { return place.distance; }
  const SplineSample& result() const { return place; }

  void Rebuild() override { Project(); }

 private:
  SplineSample place;
};

}  // namespace quorb::platform
