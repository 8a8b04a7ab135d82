#pragma once
// The stars of the level in play: a bar of the star progress and three stars that light up as
// the progress passes their marks.
#include <array>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class GameObject;
class Slider;
}  // namespace platform

class StarProgressShower : public platform::Component {
 public:
  // Progress at which each star lights: the score keeper's thresholds, as the floats the
  // progress arrives in (a progress of 0.35f lights the first star).
  static constexpr std::array<float, 3> STAR_MARKS{0.35f, 0.8f, 1.0f};

  platform::Slider* slider = nullptr;
  std::array<platform::GameObject*, 3> stars{};
  // The level-complete popup starts from the progress reached; the HUD from none.
  bool forEndAnimation = false;

  void Apply(float progress);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Subscription progressUpdated;
};

}  // namespace quorb
