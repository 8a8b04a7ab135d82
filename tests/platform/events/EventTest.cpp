/*
 * Tests how an event treats its listeners: call order, changes made while a raise is running,
 * tokens and components that die before or after the event, and the listener count checked when an
 * engine shuts down. A listener stays subscribed through the Subscription token that Subscribe
 * returns, so the tests keep tokens in locals, a context struct or component members and end them
 * on purpose. The component tests share one static event, so its listener count depends on earlier
 * objects having let go of their tokens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "support/EventStandIn.h"
#include "support/LogCapture.h"

namespace quorb::platform {
namespace {

using testing::EventStandIn;

// Only the owner raises: anyone else holding the event can merely listen.
template <typename E>
concept RaisableByAnyone = requires(E& e) { e.Raise(1); };
static_assert(!RaisableByAnyone<Event<EventStandIn<int>, int>>);
// Guards the assertion above: if the concept were false for every type, that one would pass
// without proving anything.
static_assert(RaisableByAnyone<EventStandIn<int>>, "the owner's own way to raise it");

// Static events are ready before any dynamic initialiser could subscribe to one.
constinit Event<EventStandIn<>> constantlyInitialised{"constantlyInitialised"};

// The raise before the first Subscribe must simply return; the later raise of 7 gives "a7" and
// then "b7".
TEST(Event, RaisesInSubscriptionOrderAndNothingWithoutListeners) {
  EventStandIn<int> owner;
  owner.Raise(1);
  std::vector<std::string> calls;
  auto* c = &calls;
  Subscription a = owner.event.Subscribe([c](int v) { c->push_back("a" + std::to_string(v)); });
  Subscription b = owner.event.Subscribe([c](int v) { c->push_back("b" + std::to_string(v)); });
  owner.Raise(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

// What a listener does during a raise, and who hears this raise and the next.
struct DuringRaise {
  // Becomes the suffix of the generated test name, so it must be unique and made of characters
  // that gtest accepts there.
  const char* name;
  int action;  // 0 add, 1 unsubscribe later listener, 2 unsubscribe self, 3 drop a later token, 4 nested raise
  std::vector<std::string> now, next;
};

class EventDuringRaise : public ::testing::TestWithParam<DuringRaise> {};

TEST_P(EventDuringRaise, AffectsLaterRaisesOnly) {
  const DuringRaise& p = GetParam();
  EventStandIn<int> owner;
  std::vector<std::string> calls;
  struct Ctx {
    EventStandIn<int>* owner;
    std::vector<std::string>* calls;
    Subscription first, second, added;
    int action;
    // Limits the action to the first call. Without it the nested raise would recurse without end,
    // and the second top-level raise would repeat the action instead of showing its effect.
    bool done = false;
  } ctx{&owner, &calls, {}, {}, {}, p.action};
  Ctx* x = &ctx;
  ctx.first = owner.event.Subscribe([x](int depth) {
    x->calls->push_back("first");
    if (x->done) return;
    x->done = true;
    switch (x->action) {
      case 0: x->added = x->owner->event.Subscribe([x](int) { x->calls->push_back("added"); }); break;
      // An explicit Unsubscribe takes effect from the next raise: the second listener is still
      // called in this one.
      case 1: x->second.Unsubscribe(); break;
      case 2: x->first.Unsubscribe(); break;
      case 3: x->second = Subscription{}; break;
      // The inner raise runs to its end before the outer one goes on: first (outer), first (inner,
      // stopped by done), second (inner), second (outer).
      case 4: x->owner->Raise(depth + 1); break;
    }
  });
  ctx.second = owner.event.Subscribe([x](int) { x->calls->push_back("second"); });
  owner.Raise(0);
  EXPECT_EQ(calls, p.now);
  calls.clear();
  owner.Raise(0);
  EXPECT_EQ(calls, p.next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDuringRaise,
    ::testing::Values(DuringRaise{"Add", 0, {"first", "second"}, {"first", "second", "added"}},
                      DuringRaise{"UnsubscribeLater", 1, {"first", "second"}, {"first"}},
                      DuringRaise{"UnsubscribeSelf", 2, {"first", "second"}, {"second"}},
                      // A dropped token means its owner is going away: it is not called again.
                      DuringRaise{"DropLaterToken", 3, {"first"}, {"first"}},
                      DuringRaise{"NestedRaise", 4, {"first", "first", "second", "second"}, {"first", "second"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Event, TokenOutlivingItsEventIsHarmless) {
  Subscription s;
  {
    EventStandIn<> owner;
    // The token is declared outside this block, so its own destructor runs after the event has
    // gone.
    s = owner.event.Subscribe([] {});
    EXPECT_TRUE(s.IsActive());
  }
  EXPECT_FALSE(s.IsActive());
}

struct Listener : Component {
  // Static, so it outlives every engine in these tests; Ping can raise it because Listener is the
  // owner type.
  static Event<Listener, int> ping;
  static void Ping(int value) { ping.Raise(value); }
  Subscription sub;
  int heard = 0;
  void OnEnable() override { sub = ping.Subscribe(this, &Listener::OnPing); }
  void OnDisable() override { sub = Subscription{}; }
  void OnPing(int) { ++heard; }
};
Event<Listener, int> Listener::ping{"ping"};

struct Killer : Component {
  Subscription sub;
  Handle<GameObject> victim;
  void OnEnable() override {
    // The victim is looked up when the event is raised, so the test can assign it after this
    // subscription exists.
    sub = Listener::ping.Subscribe([this](int) { GameObject::Destroy(victim.Get()); });
  }
};

TEST(Event, DestroyingAListenersObjectInsideARaiseIsSafe) {
  Engine engine;
  GameObject* victimObject = GameObject::Create("victim");
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  killer->victim = victimObject;
  killer->gameObject()->SetActive(false);
  killer->gameObject()->SetActive(true);  // subscribe before the victim
  auto* victim = victimObject->AddComponent<Listener>();
  Listener::Ping(1);
  // The killer's listener has already run by now and requested the destroy. The count is read
  // before Frame, since the component may not exist afterwards.
  EXPECT_EQ(victim->heard, 1) << "destroy waits for the end of the frame";
  engine.Frame(1.0f / 60);
  Listener::Ping(2);
  // The one left is the killer's; the victim's token went with its component.
  EXPECT_EQ(Listener::ping.ListenerCount(), 1u);
}

// Every component is gone when an engine ends, so a listener still there belongs to code that
// never removed it: development builds name its event.
TEST(Event, EngineShutdownNamesTheEventsWithListenersLeft) {
  testing::LogCapture log;
  EventStandIn<int> removed{"removed"}, forgotten{"forgotten"};
  Subscription gone = removed.event.Subscribe([](int) {});
  gone = Subscription{};
  // Both tokens outlive the engine block below, which makes the count in the expected warning 2.
  Subscription a = forgotten.event.Subscribe([](int) {});
  Subscription b = forgotten.event.Subscribe([](int) {});
  {
    Engine engine;
    GameObject::Create("listener")->AddComponent<Listener>();  // leaves with its object
    EXPECT_EQ(Listener::ping.ListenerCount(), 1u);
  }
#ifdef QUORB_DEV_BUILD
  // Two listeners on one event give a single warning that carries the count, with the event
  // written as owner type plus the name passed to its constructor.
  EXPECT_EQ(log.CountContaining("engine shut down with 2 listeners left on quorb::testing::EventStandIn<int>::forgotten"), 1)
      << ::testing::PrintToString(log.Warnings());
  EXPECT_EQ(log.CountContaining("::removed"), 0);
  EXPECT_EQ(log.CountContaining("::ping"), 0) << "a component's listener goes with it";
#else
  EXPECT_EQ(log.CountContaining("listeners left"), 0) << "only development builds look";
#endif
}

}  // namespace
}  // namespace quorb::platform
