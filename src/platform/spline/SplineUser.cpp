/*
 * Keeps the weak track handle and the track's list of users in step, and converts between track
 * and clip percents. Binding and clip changes both reach the subclass through OnBindingChanged.
 */
#include "platform/spline/SplineUser.h"

#include <algorithm>

namespace quorb::platform {

SplineUser::~SplineUser() {
  // Without this the track would keep a dangling pointer and call Rebuild on it.
  if (TrackSpline* t = boundTrack.Get()) t->RemoveUser(this);
}

void SplineUser::SetTrack(TrackSpline* newTrack) {
  TrackSpline* old = boundTrack.Get();
  if (old != newTrack) {
    if (old) old->RemoveUser(this);
    if (newTrack) newTrack->AddUser(this);
    boundTrack = newTrack;
  }
  // Runs even for the same track, so binding again forces a refresh.
  OnBindingChanged();
}

void SplineUser::SetClipRange(double from, double to) {
  const double f = std::clamp(from, 0.0, 1.0), t = std::clamp(to, 0.0, 1.0);
  if (f == clipFromPercent && t == clipToPercent) return;
  clipFromPercent = f;
  clipToPercent = t;
  OnBindingChanged();
}

double SplineUser::ClipPercent(double trackPercent) const {
  const double span = clipToPercent - clipFromPercent;
  // A reversed range counts as empty too.
  if (span <= 0) return 0;
  return std::clamp((trackPercent - clipFromPercent) / span, 0.0, 1.0);
}

double SplineUser::UnclipPercent(double clipPercent) const {
  return clipFromPercent + (clipToPercent - clipFromPercent) * std::clamp(clipPercent, 0.0, 1.0);
}

}  // namespace quorb::platform
