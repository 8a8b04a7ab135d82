#pragma once
#include <memory>

#include "platform/events/Subscription.h"
#include "platform/input/InputActionContext.h"
#include "platform/scene/Component.h"
#include "shooter/QuorbInputMap.h"

namespace quorb {

// The keyboard's Escape and a controller's Start button ("Menu" of the input map) pause a level
// that is starting or in play, and resume a paused one, as the pause and resume buttons do.
class UIPauseInput : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void TogglePause();

 private:
  void OnMenu(const platform::InputActionContext& context);

  std::unique_ptr<QuorbInputMap> inputMap;
  platform::Subscription menuSubscription;
};

}  // namespace quorb
