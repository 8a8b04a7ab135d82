#pragma once
#include <cstdint>
#include <cstring>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineUser.h"
#include "platform/spline/TrackPlacer.h"

namespace quorb::platform {

// Places its own transform on a track: position at the place, rotation forward along the
// tangent. In distance mode the cursor keeps a distance in world units from the track start;
// in percent mode a percent. A negative or past-the-end distance is kept as it was given,
// while the place (and the percent reported) is clamped to the track, so a chain may run
// behind the start and come back. Every setter places the cursor at once without allocating.
// A value set while no track is bound is held as given and converted to the mode's kind when a
// track arrives.
//
// Aligned to a cache line: what a pass over a chain reads and writes of a cursor (its track,
// mode, value and transform) lies within one line, beside the track binding.
class alignas(64) PathCursor : public SplineUser {
 public:
  enum class Mode : std::uint8_t { Distance, Percent };

  Mode mode() const { return cursorMode; }
  // Switches the kept value to the other kind, keeping the place.
  void SetMode(Mode newMode);

  void SetDistance(double distance);
  // The same through a placer of the cursor's own track, taken for a pass over many cursors
  // (see TrackPlacer): the place comes from the track's placement table. A cursor in percent
  // mode, or bound to another track, is set as by SetDistance(distance).
  void SetDistance(double distance, const TrackPlacer& placer);
  // The same within a pass that places many cursors (a chain of balls): the pass takes one
  // placer (a TrackPlacer, or one of its kinds from TrackPlacer::Visit) and one block of pose
  // stamps for all of them.
  template <typename Placer>
  [[gnu::always_inline]] void SetDistance(double distance, const Placer& placer, Transform::StampBlock& stamps) {
    // The placer's track is alive, so an equal id is the same track.
    if (cursorMode != Mode::Distance || placer.trackId() != trackId()) {
      SetDistance(distance);
      return;
    }
    value = distance;
    holdsPercent = false;
    passTrack = placer.trackId();
    placed = false;
    if (!placer.places()) return;
    Vec3 position;
    Quat rotation;
    placer.Place(distance, position, rotation);
    gameObject()->transform()->SetPositionAndRotation(position, rotation, stamps);
  }
  // For a pass that places most cursors without a call (so that it keeps its values in hand):
  // a cursor in distance mode on the placer's track holds its distance as it stands, readable
  // with heldDistance(); TrySetDistance places it through the pass's placer and stamps when its
  // object's pose takes a plain write (TrySetPositionAndRotation) and says whether it did (if
  // not, nothing changed and SetDistance above does it).
  template <typename Placer>
  bool HoldsDistanceOn(const Placer& placer) const {
    // The placer's track is alive, so an equal id is the same track. Compared as one word; a
    // placer of no track matches no cursor (passTrack is none for every other one).
    if (!placer.places()) return false;
    std::uint64_t a, b;
    const ObjectId theirs = placer.trackId();
    std::memcpy(&a, &passTrack, sizeof a);
    std::memcpy(&b, &theirs, sizeof b);
    return a == b;
  }
  double heldDistance() const { return value; }
  // Asks for what a pass reads of the cursor, and of its transform, ahead of the pass reaching
  // it (a pass over a long chain waits on memory far more than it computes). The transform's
  // address is in the cursor's line: ask for that one first.
  void PrefetchForPass() const { __builtin_prefetch(&passTrack, 1); }
  void PrefetchTransformForPass() const { __builtin_prefetch(ownTransform, 1); }
  template <typename Placer>
  [[gnu::always_inline]] bool TrySetDistance(double distance, const Placer& placer, Transform::StampBlock& stamps) {
    // A cursor that holds a distance on a track has been placed the ordinary way since it was
    // bound, so it knows its transform.
    if (!placer.places() || !HoldsDistanceOn(placer)) return false;
    Vec3 position;
    Quat rotation;
    placer.Place(distance, position, rotation);
    if (!ownTransform->TrySetPositionAndRotation(position, rotation, stamps)) return false;
    value = distance;
    placed = false;
    return true;
  }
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
  // Brings passTrack up to date with the mode, the value held and the track.
  void NotePassTrack() { passTrack = cursorMode == Mode::Distance && !holdsPercent ? trackId() : ObjectId{}; }

  // What a pass over a chain reads and writes comes first, right after the track binding.
  // The track bound while the cursor holds a distance in distance mode, else none: a pass
  // over the track reads the cursor's distance directly then.
  ObjectId passTrack;
  Mode cursorMode = Mode::Distance;
  bool holdsPercent = false;  // matches the mode whenever a track is bound
  // `place` was taken from the held value on the bound track: its percent is the cursor's.
  mutable bool placed = false;
  double value = 0;           // a distance, or a percent when holdsPercent
  // The object's transform, taken whenever the cursor is placed the ordinary way (binding a
  // track does that), so that a pass need not go through the object for it.
  Transform* ownTransform = nullptr;
  mutable SplineSample place;
  // The rotation last made and the directions it was made from.
  Vec3 rotatedTangent = SplineSample{}.tangent;
  Vec3 rotatedUp = SplineSample{}.up;
  Quat placeRotation = SplineSample{}.rotation();
};

}  // namespace quorb::platform
