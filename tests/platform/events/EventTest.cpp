/*
 * Checks how Event delivers raises to its listeners and how Subscription tokens control who hears
 * them. Listeners record their calls in a vector or a counter through captured pointers, and the
 * record is compared after each raise. The parameterised cases change the subscriptions from
 * inside a raise, then raise again to see the lasting effect. The last part uses scene components,
 * where destroying an object has to end its subscription.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {
namespace {

TEST(Event, RaisesInSubscriptionOrderAndNothingWithoutListeners) {
  Event<int> e;
  e.Raise(1);
  std::vector<std::string> calls;
  auto* c = &calls;
  // The tokens are kept in locals because dropping one ends its subscription.
  Subscription a = e.Subscribe([c](int v) { c->push_back("a" + std::to_string(v)); });
  Subscription b = e.Subscribe([c](int v) { c->push_back("b" + std::to_string(v)); });
  e.Raise(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

// What a listener does during a raise, and who hears this raise and the next.
struct DuringRaise {
  const char* name;
  int action;  // 0 add, 1 unsubscribe later listener, 2 unsubscribe self, 3 drop a later token, 4 nested raise
  std::vector<std::string> now, next;
};

class EventDuringRaise : public ::testing::TestWithParam<DuringRaise> {};

TEST_P(EventDuringRaise, AffectsLaterRaisesOnly) {
  const DuringRaise& p = GetParam();
  Event<int> e;
  std::vector<std::string> calls;
  // Lets each listener capture a single pointer and still reach the event, the log and all the
  // tokens. It is declared after the event, so its tokens are destroyed while the event still
  // exists.
  struct Ctx {
    Event<int>* e;
    std::vector<std::string>* calls;
    Subscription first, second, added;
    int action;
    bool done = false;
  } ctx{&e, &calls, {}, {}, {}, p.action};
  Ctx* x = &ctx;
  ctx.first = e.Subscribe([x](int depth) {
    x->calls->push_back("first");
    if (x->done) return;
    // Set before the action runs, because the nested raise calls this same listener again and
    // would otherwise recurse without end.
    x->done = true;
    switch (x->action) {
      // The token must be stored, or the new listener would be gone before the next raise.
      case 0: x->added = x->e->Subscribe([x](int) { x->calls->push_back("added"); }); break;
      case 1: x->second.Unsubscribe(); break;
      case 2: x->first.Unsubscribe(); break;
      // Unlike Unsubscribe in case 1, dropping the token silences the listener within the current
      // raise.
      case 3: x->second = Subscription{}; break;
      // The inner raise runs to its end first, giving first, first, second, second.
      case 4: x->e->Raise(depth + 1); break;
    }
  });
  ctx.second = e.Subscribe([x](int) { x->calls->push_back("second"); });
  e.Raise(0);
  EXPECT_EQ(calls, p.now);
  calls.clear();
  e.Raise(0);
  EXPECT_EQ(calls, p.next);
}

// The name of each case becomes part of the test name, so it must be unique and contain no spaces.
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
    Event<> e;
    s = e.Subscribe([] {});
    EXPECT_TRUE(s.IsActive());
  }
  EXPECT_FALSE(s.IsActive());
}

// The event is static, so components on different objects share it. The token follows the enabled
// state: taken in OnEnable and dropped in OnDisable.
struct Listener : Component {
  static Event<int> ping;
  Subscription sub;
  int heard = 0;
  void OnEnable() override { sub = ping.Subscribe(this, &Listener::OnPing); }
  void OnDisable() override { sub = Subscription{}; }
  void OnPing(int) { ++heard; }
};
Event<int> Listener::ping;

// The victim is read when the event is raised, so it can be set after subscribing. It is a handle
// because this listener also hears the second raise, when the victim is already gone.
struct Killer : Component {
  Subscription sub;
  Handle<GameObject> victim;
  void OnEnable() override {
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
  Listener::ping.Raise(1);
  EXPECT_EQ(victim->heard, 1) << "destroy waits for the end of the frame";
  engine.Frame(1.0f / 60);
  Listener::ping.Raise(2);
  // The one listener left is the killer. The victim pointer must not be read after the frame that
  // destroyed its object.
  EXPECT_EQ(Listener::ping.ListenerCount(), 1u);
}

}  // namespace
}  // namespace quorb::platform
