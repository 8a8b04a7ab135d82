#pragma once
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineUser.h"

namespace quorb::platform {

// Moves its own transform along its track by itself: every frame, while `follow` is on, it
// travels followSpeed × (scaled) frame time world units and stops at the track's end (or at
// the start, for a negative speed). Position and rotation are placed as by a PathCursor.
class PathFollower : public SplineUser {
 public:
  bool follow = true;
  float followSpeed = 1.0f;  // world units per second along the track; negative runs back

  // Puts the follower at a percent (clamped to 0…1) at once.
  void SetPercent(double percent);
  double percent() const { return currentPercent; }
  const SplineSample& result() const { return place; }

  // Places the follower again at its percent.
  void Rebuild() override;
  void Update() override;

 private:
  double currentPercent = 0;
  SplineSample place;
};

}  // namespace quorb::platform
