#pragma once
// The aiming tutorial: a hand that sweeps to and fro (NewOrder) or round in a circle (Classic)
// and aims the gun as a finger would, until the player touches the screen. A touch stops the
// hand's aiming at once and, after the first seconds, dismisses the tutorial.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/RectTransform.h"
#include "ui/TutorialBase.h"

namespace quorb {

class ShootTutorial : public TutorialBase {
 public:
  static constexpr float HAND_START_Y = -650;         // reference pixels under the centre
  static constexpr float HAND_START_PHASE = 250;
  static constexpr float NEW_ORDER_SPEED = 500;       // reference pixels a second
  static constexpr float NEW_ORDER_HALF_SWEEP = 250;  // either side of the centre
  static constexpr float CLASSIC_SPEED = 3;           // radians a second
  static constexpr float CLASSIC_RADIUS = 300;        // reference pixels

  platform::Handle<platform::RectTransform> parentRect;
  platform::Handle<platform::RectTransform> handIcon;
  float handPosUnclamped = 0;
  bool noAim = false;

  void OnEnable() override;
  void Update() override;

  // Where the hand stands for a phase: a triangle wave across the sweep in NewOrder, a circle in
  // Classic.
  static platform::Vec2 HandPosition(GameMode mode, float phase, float y);
  // ping-pong(t, L) = L - |(t mod 2L) - L|.
  static float PingPong(float t, float length);
};

}  // namespace quorb
