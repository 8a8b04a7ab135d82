/*
 * Places one spot by evaluating the spline in full at a distance and turning the sample into a
 * rotation.
 */
#include "platform/spline/TrackPlacer.h"

#include "platform/spline/TrackSpline.h"

namespace quorb::platform {

void TrackPlacer::PlaceExactly(const TrackSpline& spline, double distance, Vec3& position, Quat& rotation) {
  const SplineSample s = spline.EvaluateAtDistance(distance);
  position = s.position;
  rotation = s.rotation();
}

}  // namespace quorb::platform
