#pragma once
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

namespace quorb {

// The menu's "more lives" button: opens the more-lives window while lives are missing; at 5 it
// says so instead ("Your lives are full!" sinks and fades under the button).
class UIMoreLifesButton : public platform::Component {
 public:
  static constexpr float FULL_TEXT_DROP = 50;  // canvas units
  static constexpr float FULL_TEXT_MOVE_TIME = 1, FULL_TEXT_FADE_TIME = 2;

  static inline UIMoreLifesButton* Instance = nullptr;

  platform::Handle<platform::GameObject> moreLifesWindow;
  platform::Handle<platform::Text> text;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TryToOpenMoreLifesWindow();
  static void ShowLifesFullText();

 private:
  void ShowFull();

  platform::Color textColor{1, 1, 1, 1};
  platform::Vec3 textPosition{};
  bool remembered = false;
  platform::TweenHandle moveTween, fadeTween;
  platform::Subscription clicked;
};

}  // namespace quorb
