#pragma once
// Forwards every analytics event, all of its entries in order, to the engine's own analytics as
// a custom event of the same name. Events raised before this component is created reach only
// the analytics service.
#include <string_view>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "services/CustomAnalytics.h"

namespace quorb {

class EngineAnalyticsBridge : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void OnCustomEvent(std::string_view eventName, const AnalyticsContents& contents);

 private:
  platform::Subscription customEvents;
};

}  // namespace quorb
