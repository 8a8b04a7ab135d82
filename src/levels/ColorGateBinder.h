#pragma once

namespace quorb {

namespace platform {
class GameObject;
class TrackSpline;
}  // namespace platform

// The level loader and the moving tube segment place objects on a track that may carry a track
// colour gate; the bonus effects bind the gate to that track (an object riding a track cursor,
// such as the segment's middle, becomes one). Neutral: no gates.
class ColorGateBinder {
 public:
  virtual ~ColorGateBinder() = default;
  virtual void BindColorGate(platform::GameObject* /*object*/, platform::TrackSpline* /*track*/) {}
};

}  // namespace quorb
