#pragma once
// The star chest on the home screen: the counter ("12 / 20") with the stars of won levels flying
// into it, and once the chest is full its "Open" title, a hopping chest and a button that opens
// it. What it counts is the star chest's own (StarChestController); this only shows it.
#include <array>

#include "platform/events/Subscription.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ChestIconBounce.h"

namespace quorb {

class StarChestView : public platform::Component {
 public:
  // No more stars than a chest takes are ever on their way at once.
  static constexpr int MAX_FLYING_STARS = 20;
  static constexpr float STAR_GROW = 0.5f;  // seconds a new star takes to grow

  platform::Handle<platform::Text> counterText;
  platform::Handle<platform::GameObject> starsPanel;   // shown while the chest fills
  platform::Handle<platform::GameObject> buttonTitle;  // shown once it is full
  platform::Handle<platform::Button> button;
  platform::Handle<ChestIconBounce> chestIcon;
  platform::Handle<platform::RectTransform> targetPos;  // where the stars land
  // Star pictures under this object, hidden until one flies.
  std::array<platform::Handle<platform::RectTransform>, MAX_FLYING_STARS> stars;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Stars on their way in the picture.
  int flyingStars() const;

 private:
  struct Flight {
    platform::Vec2 from;
    float duration = 0;
    float elapsed = -1;  // below 0: the picture is free
  };

  void Show(int value);
  void SetOff(float seconds);
  void Land(int i);

  std::array<Flight, MAX_FLYING_STARS> flights;
  int launched = 0;  // picks each new star's starting place
  int shownValue = -1;
  platform::TweenHandle punch;
  platform::Subscription countChanged;
  platform::Subscription starSetOff;
  platform::Subscription clicked;
};

}  // namespace quorb
