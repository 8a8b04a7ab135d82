#include "platform/spline/PathCursor.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/spline/TrackPlacer.h"

namespace quorb::platform {

void PathCursor::SetMode(Mode newMode) {
  cursorMode = newMode;
  Rebuild();
}

void PathCursor::SetDistance(double d) {
  value = d;
  holdsPercent = false;
  Rebuild();
}

void PathCursor::SetDistance(double d, const TrackPlacer& placer) {
  Transform::StampBlock stamp(1);
  SetDistance(d, placer, stamp);
}

const SplineSample& PathCursor::result() const {
  if (!placed) {
    if (const TrackSpline* t = track()) {
      place = holdsPercent ? t->Evaluate(value) : t->EvaluateAtDistance(value);
      placed = true;
    }
  }
  return place;
}

void PathCursor::SetPercent(double p) {
  value = std::clamp(p, 0.0, 1.0);
  holdsPercent = true;
  Rebuild();
}

double PathCursor::DistanceOfPercent() const {
  const TrackSpline* t = track();
  return t ? t->DistanceAtPercent(value) : 0.0;
}

double PathCursor::percent() const {
  if (holdsPercent) return value;
  const TrackSpline* t = track();
  if (!t) return 0.0;
  // The place's percent is that of the distance clamped to the track, which is the same
  // number: the percent is clamped to 0…1 either way.
  return placed ? place.percent : t->PercentAtDistance(value);
}

// Converts the held value to the kind the mode keeps; needs the track's length.
void PathCursor::Settle(const TrackSpline* t) {
  const bool wantPercent = cursorMode == Mode::Percent;
  if (holdsPercent == wantPercent) return;
  value = wantPercent ? t->PercentAtDistance(value) : t->DistanceAtPercent(value);
  holdsPercent = wantPercent;
}

void PathCursor::Rebuild() {
  ownTransform = transform();
  placed = false;
  const TrackSpline* t = track();
  if (!t) {
    NotePassTrack();
    return;
  }
  Settle(t);
  NotePassTrack();
  place = holdsPercent ? t->Evaluate(value) : t->EvaluateAtDistance(value);
  placed = true;
  // Along a straight stretch the direction stays the same from frame to frame; so does the
  // rotation, then.
  if (!(place.tangent == rotatedTangent && place.up == rotatedUp)) {
    rotatedTangent = place.tangent;
    rotatedUp = place.up;
    placeRotation = place.rotation();
  }
  transform()->SetPositionAndRotation(place.position, placeRotation);
}

}  // namespace quorb::platform
