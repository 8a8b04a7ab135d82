#pragma once
// The one fan-out point of the game's analytics: a sender builds the event's entries in order
// and calls CustomEvent; every bridge to an outside back-end listens to onCustomEvent.
#include <string_view>

#include "core/ports/PlayFieldAnalytics.h"
#include "platform/events/Event.h"

namespace quorb {

// Entries of an analytics event in the order the sender wrote them ("level" = "3", …): the
// analytics service bridge reads them by position.
using AnalyticsContents = PlayFieldAnalytics::AnalyticsContents;

class CustomAnalytics {
 public:
  static inline platform::Event<CustomAnalytics, std::string_view, const AnalyticsContents&> onCustomEvent{
      "onCustomEvent"};

  // Raises onCustomEvent with both arguments; with no listener, nothing happens.
  static void CustomEvent(std::string_view eventName, const AnalyticsContents& contents) {
    onCustomEvent.Raise(eventName, contents);
  }
};

}  // namespace quorb
