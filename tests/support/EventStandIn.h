#pragma once
// Plays the owner of an event in a test: a test of a lower layer raising what a higher layer
// announces (the shooter's shot, the skip button), or a test of events themselves. Listeners
// subscribe to `event`; the test raises it through the stand-in, as the real owner would.
#include "platform/events/Event.h"

namespace quorb::testing {

template <typename... Args>
class EventStandIn {
 public:
  explicit EventStandIn(const char* name = "") : event(name) {}

  platform::Event<EventStandIn, Args...> event;

  void Raise(Args... args) { event.Raise(args...); }
};

}  // namespace quorb::testing
