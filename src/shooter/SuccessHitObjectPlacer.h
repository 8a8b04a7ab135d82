#pragma once
#include "platform/math/Vec3.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class LineRenderer;
class Transform;
}  // namespace platform

// On an aim line: while the player aims, the line ends on what the shot would hit and the hit
// marker sits there; otherwise the marker is out of view and the line rests at its length.
class SuccessHitObjectPlacer : public platform::Component {
 public:
  static constexpr float SWEEP_RADIUS = 0.5f;
  static constexpr float SWEEP_LENGTH = 80;
  static constexpr float AIMING_LENGTH = 15;  // aiming at nothing
  static constexpr float REST_LENGTH = 5;
  static constexpr float MARKER_AWAY_Y = 100;

  platform::Vec3 baseLength{};
  platform::Transform* endLineObject = nullptr;  // the hit marker
  int layerMask = platform::Physics::kDefaultRaycastLayers;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ResetMarker();
  platform::LineRenderer* _lineRenderer = nullptr;
};

// On objects that react to being aimed at: they pulse between 1 and 1.3 times their size.
class OnLaserHoverRotator : public platform::Component {
 public:
  static constexpr float SPEED = 5;
  platform::Vec3 baseScale{1, 1, 1};
  float pingPongValue = 0;
  float unclampedT = 0;
  bool hover = false;

  void SetPointerOver() { hover = true; }
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace quorb
