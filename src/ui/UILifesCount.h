#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

namespace quorb {

// The player's lives as a number ("3", or "3 / 5" unless `justCount`), punched on each change.
class UILifesCount : public platform::Component {
 public:
  bool justCount = false;
  platform::Handle<platform::Text> text;  // empty: the text on its own object

  void Awake() override;
  void OnEnable() override;
  void Apply(int count);

 private:
  platform::TweenHandle punch;
  platform::Subscription updated;
};

}  // namespace quorb
