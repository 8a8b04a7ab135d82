/*
 * The percent is the lasting state: SetPercent sets it outright, Update advances it, and both end
 * in Rebuild, which samples the track and poses the transform.
 */
#include "platform/spline/PathFollower.h"

#include <algorithm>

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace quorb::platform {

void PathFollower::SetPercent(double p) {
  currentPercent = std::clamp(p, 0.0, 1.0);
  Rebuild();
}

void PathFollower::Rebuild() {
  const TrackSpline* t = track();
  if (!t) return;
  place = t->Evaluate(currentPercent);
  transform()->SetPositionAndRotation(place.position, place.rotation());
}

void PathFollower::Update() {
  const TrackSpline* t = track();
  if (!follow || !t || followSpeed == 0) return;
  const double total = t->length();
  if (total <= 0) return;
  // Halfway along 10 units at speed 2, a 0.1 s frame gives 5 + 0.2 = 5.2, so percent 0.52.
  const double travelled = currentPercent * total + static_cast<double>(followSpeed) * Time::deltaTime();
  currentPercent = std::clamp(travelled / total, 0.0, 1.0);
  Rebuild();
}

}  // namespace quorb::platform
