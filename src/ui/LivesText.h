#pragma once
#include <cstdint>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace quorb {

// The player's lives on a panel ("Lives: 4"), and under them, while a life is on its way, how
// long until it comes ("Next life in 12:34").
class LivesText : public platform::Component {
 public:
  platform::Handle<platform::Text> countText;
  platform::Handle<platform::Text> cooldownText;  // may be empty

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Refresh();

  std::int64_t shownSeconds = -1;  // the countdown as last written, so the text changes once a second
  platform::Subscription countSubscription;
};

}  // namespace quorb
