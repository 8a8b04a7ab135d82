#pragma once
// Slides the tab marker under the tab that turns on.
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Toggle.h"

namespace quorb {

class UITabToggleGroupSliderAnimation : public platform::Component {
 public:
  static constexpr float SLIDE_TIME = 0.35f;  // seconds

  std::vector<platform::Toggle*> toggles;  // every toggle among its children, found on its first frame
  platform::Transform* tabIcon = nullptr;

  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> listening;
};

}  // namespace quorb
