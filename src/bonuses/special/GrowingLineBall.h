#pragma once
// Bubble gum: a gum ball in the chain. Any trigger pops it out of the chain; it beats with its
// controller's heartbeat and shows a strand to the gum ball of the same controller right
// behind it.
#include <vector>

#include "bonuses/special/SpecialBall.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class GameObject;
class MeshRenderer;
}  // namespace platform

class GrowingLineBall : public SpecialBall {
 public:
  static constexpr float PUNCH = -0.2f;
  static constexpr float PUNCH_DURATION = 1.0f;      // seconds
  static constexpr float STRAND_DISTANCE = 1.2f;     // world units: farther, no strand
  static constexpr float STRAND_GROW = 0.5f;         // seconds
  static constexpr float PULSE_RISE = 0.2f;          // added to every channel of the emission
  static constexpr float PULSE_UP = 0.15f;           // seconds
  static constexpr float PULSE_DOWN_DELAY = 0.16f;   // seconds
  static constexpr float PULSE_DOWN = 0.15f;         // seconds
  static constexpr const char* POP_SOUND = "vfx_bubble_pop";

  platform::GameObject* slimeConnector = nullptr;  // the strand, set by the template
  bool connected() const { return _connected; }

  void OnSpecialBallInitialized() override;
  void OnSpecialBallNormalTriggered(bool fromBonusBall, BallColor ballColor) override;
  void RemoveSpecialBallQuietly() override;
  void LateUpdate() override;

 private:
  void OnPulse();
  // The ball behind this one's chain ball when the strand should reach it.
  Ball* StrandTarget() const;
  void HideStrand();

  bool _connected = false;
  platform::TweenHandle connectScaleTweener;
  platform::TweenHandle scaleTweener;
  std::vector<platform::MeshRenderer*> meshRenderers;
  std::vector<platform::TweenHandle> colorTweener;
  std::vector<platform::TweenHandle> colorTweener2;
  platform::Color baseColor;
  platform::Subscription pulse;
};

}  // namespace quorb
