#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/spline/TrackSpline.h"

namespace quorb {

// The registry of per-track magnet tubes: a per-track decoration that carries the tube the
// play field shows while a gap of its track closes. The track set-up takes the first
// registered effect of each track. An effect is listed from Initialize() until it is
// deactivated (given back to the pool).
class MagnetEffect : public platform::Component {
 public:
  static std::vector<MagnetEffect*> magnetEffectsList;

  platform::Handle<platform::TrackSpline> spline;  // the track it belongs to

  // Lists the effect (after its track is set).
  void Initialize();
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unlist();
};

}  // namespace quorb
