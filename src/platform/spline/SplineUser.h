#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/spline/TrackSpline.h"

namespace quorb::platform {

// Base of every component that follows or samples a track (cursor, follower, projector,
// tube), so level loading and per-track decorations can bind and rebuild any of them alike.
// The binding is weak: a destroyed track reads as none. A bound user is rebuilt whenever its
// track is.
class SplineUser : public Component {
 public:
  ~SplineUser() override;

  TrackSpline* track() const { return boundTrack.Get(); }
  // The id of the track bound (that of a destroyed one too): comparing it with a live track's
  // tells whether that is the track bound, without looking the object up.
  ObjectId trackId() const { return boundTrack.Id(); }
  // Binds to `newTrack` (nullptr unbinds) and applies the change as Rebuild would: cursors,
  // followers and projectors are placed at once, a tube marks its mesh out of date.
  void SetTrack(TrackSpline* newTrack);
  // Brings the user up to date with its track and settings now.
  virtual void Rebuild() = 0;

  // [SECTION] Clip range
  // The stretch of the track that the user works on, as track percents (0…1 each).
  double clipFrom() const { return clipFromPercent; }
  double clipTo() const { return clipToPercent; }
  void SetClipRange(double from, double to);
  void SetClipFrom(double from) { SetClipRange(from, clipToPercent); }
  void SetClipTo(double to) { SetClipRange(clipFromPercent, to); }
  // A track percent as a fraction of the clip range: 0 at clipFrom, 1 at clipTo, clamped.
  // An empty range gives 0.
  double ClipPercent(double trackPercent) const;
  // The track percent at a fraction of the clip range.
  double UnclipPercent(double clipPercent) const;

 protected:
  SplineUser() = default;
  // The track or the clip range changed.
  virtual void OnBindingChanged() { Rebuild(); }

 private:
  double clipFromPercent = 0;
  double clipToPercent = 1;
  // Last, so that a derived class may keep what it reads beside the track with it
  // (PathCursor's pass over a chain).
  Handle<TrackSpline> boundTrack;
};

}  // namespace quorb::platform
