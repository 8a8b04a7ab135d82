#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class Slider;
}  // namespace platform

// How much of the level's balls have come onto the tracks, as a bar that glides to each new
// share.
class UiLevelProgressShower : public platform::Component {
 public:
  static constexpr float GLIDE_TIME = 0.75f;  // seconds

  platform::Slider* slider = nullptr;  // editor-set; else the slider on the same object

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnProgress(float percent);

  platform::TweenHandle glide;
  platform::Subscription progressUpdated;
};

}  // namespace quorb
