#pragma once
#include <vector>

#include "core/BallColor.h"
#include "platform/scene/Handle.h"
#include "platform/spline/TrackSpline.h"

namespace quorb {

// A track's own colour set: its spawned balls take these colours instead of the level's.
struct SplineSettings {
  platform::Handle<platform::TrackSpline> Computer;
  std::vector<BallColor> AvaliableColors;
};

}  // namespace quorb
