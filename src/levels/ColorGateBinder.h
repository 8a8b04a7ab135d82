#pragma once

namespace quorb {

namespace platform {
class GameObject;
class TrackSpline;
}  // namespace platform

// The level loader and the moving tube segment place objects on a track that may carry a track
// colour gate; the bonus effects bind the gate to that track and place it at the track's
// middle. Neutral: no gates.
class ColorGateBinder {
 public:
  virtual ~ColorGateBinder() = default;
  virtual void BindColorGate(platform::GameObject* /*object*/, platform::TrackSpline* /*track*/) {}
};

}  // namespace quorb
