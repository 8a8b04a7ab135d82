#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/spline/TrackSpline.h"

namespace quorb {

// The per-track set-up: equips its track with decoration objects taken from the pool (the
// track's tube, its magnet effect, start and end markers), binds their spline users to the
// track, and gives them back when the level is removed.
class SplineComponentsInstantiating : public platform::Component {
 public:
  std::vector<std::string> templates;
  bool showSplineStartObject = true;
  bool showSplineEndObject = true;
  std::string splineStart;
  std::string splineEnd;

  void Awake() override;
  void OnDestroy() override;

  // Takes the decorations now, once; the creation call-back does the same. The level's track
  // set-up calls it so that every magnet is registered before the tracks are.
  void Equip();
  const std::vector<platform::Handle<platform::GameObject>>& instantiatedSplineComponents() const {
    return instances;
  }

 private:
  platform::TrackSpline* comp = nullptr;
  std::vector<platform::Handle<platform::GameObject>> instances;
  bool equipped = false;
};

}  // namespace quorb
