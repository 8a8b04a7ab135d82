#pragma once
// A tube along a track that fades in while the track's chain is close to the end. The fade is
// its fader's (an effect component the template adds); the tube only says which way to go.
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class TrackSpline;
class TubeMesh;
}  // namespace platform

class Fader;

class DangerSplineShower : public platform::Component {
 public:
  static constexpr float FADE_TIME = 0.5f;  // seconds

  // The track it watches. The per-track set-up binds the tube; when nothing set this the
  // tube's track is taken on activation.
  platform::TrackSpline* splineComp = nullptr;
  // Set by the template; without one the tube shows nothing.
  Fader* fader = nullptr;

  // Whether it last asked its fader to show the tube.
  bool visible() const { return showing; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool InDanger() const;

  platform::TubeMesh* tube = nullptr;
  bool showing = false;
};

}  // namespace quorb
