/*
 * Relays events without filtering or mapping. The engine's analytics is looked up for each event,
 * so one raised while there is none is dropped, not held back.
 */
#include "services/EngineAnalyticsBridge.h"

#include "platform/services/EngineAnalytics.h"

namespace quorb {

void EngineAnalyticsBridge::Awake() {
  customEvents = CustomAnalytics::onCustomEvent.Subscribe(this, &EngineAnalyticsBridge::OnCustomEvent);
}

void EngineAnalyticsBridge::OnDestroy() { customEvents = {}; }

void EngineAnalyticsBridge::OnCustomEvent(std::string_view eventName, const AnalyticsContents& contents) {
  if (platform::EngineAnalytics* analytics = platform::EngineAnalytics::Current())
    analytics->CustomEvent(eventName, contents);
}

}  // namespace quorb
