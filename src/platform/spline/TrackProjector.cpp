/*
 * Stores the sample nearest to the transform; without a track the last one stays.
 */
#include "platform/spline/TrackProjector.h"

#include "platform/scene/Transform.h"

namespace quorb::platform {

void TrackProjector::Project() {
  if (const TrackSpline* t = track()) place = t->Project(transform()->position());
}

}  // namespace quorb::platform
