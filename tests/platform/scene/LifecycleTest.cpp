/*
 * Checks which call-backs a component gets, and in what order, from its creation to its end. The
 * probes append their name and the call-back to a shared log, and most tests drive frames by hand
 * and compare the whole log with an expected list. A destroy is carried out at the end of a frame
 * or by FlushDestroys, so where a test places its frames decides what the log holds. Further tests
 * cover transforms, templates, scene loading, lookup by name and game time on the same engine.
 */
#include <gtest/gtest.h>

#include "platform/routines/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "support/CallbackProbe.h"

namespace quorb::platform {
namespace {

using quorb::testing::CallbackProbe;
using quorb::testing::CallLog;

constexpr float kFrame = 1.0f / 60.0f;

class LifecycleTest : public ::testing::Test {
 protected:
  CallLog log;  // outlives the engine, whose shutdown still logs OnDisable and OnDestroy
  Engine engine;
};

// Awake and OnEnable come inside AddComponent, while Start waits for the first frame and comes
// once. The destroy is asked for after the second frame, so the third still gives a full Update
// and LateUpdate before OnDisable and OnDestroy.
TEST_F(LifecycleTest, CreateRunAndDestroyGiveTheCallBacksInOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<CallbackProbe>(log, "a");
  EXPECT_EQ(log, (CallLog{"a.Awake", "a.OnEnable"}));
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  GameObject::Destroy(go);
  EXPECT_EQ(log.back(), "a.LateUpdate") << "destroy waits for the end of the frame";
  engine.Frame(kFrame);
  EXPECT_EQ(log, (CallLog{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate",
                          "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<CallbackProbe>(log, "a");
  engine.Frame(kFrame);
  EXPECT_TRUE(log.empty());
  // Three changes before the next frame: Awake comes with the first activation and is not
  // repeated, OnEnable and OnDisable follow each change at once, and Start is held back until a
  // frame runs.
  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  engine.Frame(kFrame);
  EXPECT_EQ(log, (CallLog{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndDestroyedNeverWokenGetsNoOnDestroy) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform()->SetParent(parent->transform());
  child->AddComponent<CallbackProbe>(log, "c");
  GameObject* sleeper = GameObject::Create("s");
  sleeper->SetActive(false);
  sleeper->AddComponent<CallbackProbe>(log, "s");
  // The child hears OnDisable through its parent while its own flag stays set, which is why it
  // comes back by itself when the parent does.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  GameObject::Destroy(parent);
  GameObject::Destroy(sleeper);
  // Carries out the waiting destroys without running a frame, so no Start or Update gets into the
  // log. The sleeper was never woken and leaves no entry.
  engine.FlushDestroys();
  EXPECT_EQ(log, (CallLog{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, WeakHandleReadsNothingAfterTheRealDestroy) {
  GameObject* go = GameObject::Create("a");
  auto* probe = go->AddComponent<CallbackProbe>(log, "a");
  // Plain pointers would dangle after the frame below. A handle can still be asked, and the one to
  // the component empties together with that of its object.
  Handle<GameObject> h(go);
  Handle<CallbackProbe> hc(probe);
  GameObject::Destroy(go);
  EXPECT_TRUE(h) << "still there until the end of the frame";
  engine.Frame(kFrame);
  EXPECT_FALSE(h);
  EXPECT_TRUE(hc == nullptr);
  // A new object in the same slot must not revive the old handle.
  GameObject* other = GameObject::Create("b");
  EXPECT_FALSE(h);
  EXPECT_TRUE(Handle<GameObject>(other));
}

// Destroying or deactivating from inside any call-back must be safe and stop further calls.
struct InsideCase {
  const char* name;
  // Name of the call-back in which the first probe destroys or deactivates the object.
  const char* hook;
  bool destroy;  // else deactivate
  // The whole log after two frames, with the second probe's calls included.
  CallLog expected;
};

// Adds the parameter to the fixture, so each case gets a fresh log and engine.
class InsideCallbackTest : public LifecycleTest, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(InsideCallbackTest, ObjectChangedFromInsideItsOwnCallBack) {
  const InsideCase& c = GetParam();
  GameObject* go = GameObject::Create("a");
  // The object stays inactive while the probes are added and the hook is set. On an active object
  // Awake would come inside AddComponent, before there was a hook to catch it.
  go->SetActive(false);
  auto* first = go->AddComponent<CallbackProbe>(log, "a");
  // The second probe shows what happens to a neighbour that comes later in the same pass.
  go->AddComponent<CallbackProbe>(log, "b");
  first->callHook = c.hook;
  const bool destroy = c.destroy;
  first->onCall = [destroy](CallbackProbe& p) {
    if (destroy)
      GameObject::Destroy(p.gameObject());
    else
      p.gameObject()->SetActive(false);
    // Cleared as the last act, so the change happens once and nothing captured is read after the
    // assignment.
    p.onCall = nullptr;
  };
  go->SetActive(true);
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(log, c.expected);
}

// Deactivating takes effect at once: in Awake it spares the first probe its OnEnable and leaves
// the second unwoken, and in Start it keeps the second from starting. Destroying in Update waits
// instead, so both probes finish the frame, then both get OnDisable before either gets OnDestroy.
// The names become part of the test names and must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsideCallbackTest,
    ::testing::Values(
        InsideCase{"DeactivateInAwake", "Awake", false, {"a.Awake"}},
        InsideCase{"DeactivateInOnEnable", "OnEnable", false, {"a.Awake", "a.OnEnable", "a.OnDisable"}},
        InsideCase{"DeactivateInStart", "Start", false,
                   {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "a.OnDisable", "b.OnDisable"}},
        InsideCase{"DestroyInUpdate", "Update", true,
                   {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
                    "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
        InsideCase{"DestroyInOnDestroyIsHarmless", "OnDestroy", true,
                   {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
                    "a.LateUpdate", "b.LateUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way a component's life ends gives the same call-backs in the same order.
TEST_F(LifecycleTest, EveryEndGivesOnDisableThenOnDestroy) {
  GameObject* go = GameObject::Create("o");
  go->AddComponent<CallbackProbe>(log, "a");
  auto* b = go->AddComponent<CallbackProbe>(log, "b");
  engine.Frame(kFrame);
  log.clear();
  // Destroys the component and not its object. It still takes part in the coming frame and leaves
  // at its end, like a destroyed object.
  GameObject::Destroy(b);
  engine.Frame(kFrame);
  EXPECT_EQ(log, (CallLog{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}))
      << "a component destroyed alone";
  log.clear();
  engine.Frame(kFrame);
  EXPECT_EQ(log, (CallLog{"a.Update", "a.LateUpdate"})) << "its object and the others go on";

  // Declared outside the block because the probes still write to it while the inner engine is
  // being destroyed.
  CallLog shutdown;
  {
    Engine own;
    // The object gets its parent and its active state before the probe is added, so a probe on an
    // inactive object is not woken for a moment first.
    auto probed = [&shutdown](const char* name, GameObject* parent, bool active) {
      GameObject* o = GameObject::Create(name);
      if (parent) o->transform()->SetParent(parent->transform());
      o->SetActive(active);
      o->AddComponent<CallbackProbe>(shutdown, name);
      return o;
    };
    // The inner call runs first, so the parent exists before the child is hung below it.
    probed("c", probed("p", nullptr, true), true);
    probed("s", nullptr, false);
    // Drops the calls from waking up, leaving the log to what the end of the block brings.
    shutdown.clear();
  }
  EXPECT_EQ(shutdown, (CallLog{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}))
      << "an engine's end: the tree goes inactive first, and what never woke hears nothing";
}

// Counts before its first wait, so even a routine that was started and stopped straight away would
// leave a trace.
Routine TwoSteps(int& steps) {
  ++steps;
  co_await NextFrame{};
  ++steps;
}

// A routine started by a component's own OnDisable or OnDestroy would outlive the stop of its
// routines: the component is on its way out, so it starts none, whether it goes alone or with
// its object.
struct TeardownCase {
  const char* name;
  const char* hook;
  // True destroys the component by itself, false destroys the object with it.
  bool aloneFromItsObject;
};

class RoutineInTeardownTest : public LifecycleTest, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(RoutineInTeardownTest, StartsNothing) {
  const TeardownCase& c = GetParam();
  GameObject* go = GameObject::Create("o");
  auto* probe = go->AddComponent<CallbackProbe>(log, "a");
  int steps = 0;
  probe->callHook = c.hook;
  probe->onCall = [&steps](CallbackProbe& p) { EXPECT_TRUE(p.StartRoutine(TwoSteps(steps)).IsNull()); };
  if (c.aloneFromItsObject)
    GameObject::Destroy(probe);
  else
    GameObject::Destroy(go);
  // The first frame carries out the destroy and so fires the hook, while the counter it refers to
  // is still alive. The second would resume a routine that had slipped through.
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineInTeardownTest,
                         ::testing::Values(TeardownCase{"OnDisableOfAComponent", "OnDisable", true},
                                           TeardownCase{"OnDestroyOfAComponent", "OnDestroy", true},
                                           TeardownCase{"OnDisableOfAnObject", "OnDisable", false},
                                           TeardownCase{"OnDestroyOfAnObject", "OnDestroy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateJoinsNextFrame) {
  GameObject* go = GameObject::Create("a");
  auto* a = go->AddComponent<CallbackProbe>(log, "a");
  engine.Frame(kFrame);
  log.clear();
  a->callHook = "Update";
  // A component added in the middle of Update gets Awake and OnEnable at once but no further call
  // in that frame. Its Start opens the next frame, ahead of the first probe's Update. The hook
  // clears itself, or each frame would add another component.
  a->onCall = [this](CallbackProbe& p) {
    p.gameObject()->AddComponent<CallbackProbe>(log, "late");
    p.onCall = nullptr;
  };
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(log, (CallLog{"a.Update", "late.Awake", "late.OnEnable", "a.LateUpdate", "late.Start", "a.Update",
                          "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsFrameStepsUntilEnabled) {
  GameObject* go = GameObject::Create("a");
  auto* a = go->AddComponent<CallbackProbe>(log, "a");
  // Disabled before its first frame, the component has been woken but not started. Start is put
  // off until the first frame in which it is enabled.
  a->SetEnabled(false);
  engine.Frame(kFrame);
  a->SetEnabled(true);
  engine.Frame(kFrame);
  EXPECT_EQ(log, (CallLog{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Overrides no frame step, so ten of these must add nothing to the update list.
struct Idle : Component {};
struct Busy : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

TEST_F(LifecycleTest, OnlyOverridersJoinTheUpdateList) {
  GameObject* go = GameObject::Create("a");
  for (int i = 0; i < 10; ++i) go->AddComponent<Idle>();
  auto* busy = go->AddComponent<Busy>();
  EXPECT_EQ(engine.UpdateListSize(), 1u);
  engine.Frame(kFrame);
  EXPECT_EQ(busy->updates, 1);
}

TEST_F(LifecycleTest, FocusAndQuitReachLiveComponents) {
  GameObject* on = GameObject::Create("on");
  on->AddComponent<CallbackProbe>(log, "on");
  GameObject* off = GameObject::Create("off");
  off->AddComponent<CallbackProbe>(log, "off");
  off->SetActive(false);
  // Removes the calls from waking both probes and switching one off. What is left shows that the
  // inactive object hears neither focus nor quit.
  log.clear();
  engine.ApplicationFocus(false);
  engine.ApplicationQuit();
  EXPECT_EQ(log, (CallLog{"on.Blur", "on.Quit"}));
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetPosition({1, 2, 3});
  parent->transform()->SetRotation(Quat::Euler(0, 90, 0));
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c");
  child->transform()->SetPosition({5, 0, 0});
  // The child keeps its place in the world although the new parent is moved, turned and scaled;
  // its local values have to change to make up for that.
  child->transform()->SetParent(parent->transform());
  const Vec3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 0, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // +90 about y turns +z towards +x: local +z of the parent points along world +x.
  const Vec3 f = parent->transform()->forward();
  EXPECT_NEAR(f.x, 1, 1e-5);
  // Scale 2 makes the offset (0, 0, 2), the turn of 90 degrees makes it (2, 0, 0), and adding the
  // parent's position (1, 2, 3) gives (3, 2, 3).
  child->transform()->SetLocalPosition({0, 0, 1});
  const Vec3 q = child->transform()->position();
  EXPECT_NEAR(q.x, 3, 1e-5);
  EXPECT_NEAR(q.z, 3, 1e-5);
  // No cycles.
  parent->transform()->SetParent(child->transform());
  // The child already hangs below this object, so the request is refused and the parent stays a
  // root.
  EXPECT_EQ(parent->transform()->parent(), nullptr);
}

TEST_F(LifecycleTest, TemplatesBuildWholeTreesBeforeAwake) {
  // The builder runs at Instantiate, not here. Its objects are active, yet their Awake is held
  // back until the tree is complete, so a component can count on the others being there when it
  // wakes.
  engine.templates().Register("pair", [this](GameObject& root) {
    root.AddComponent<CallbackProbe>(log, "root");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root.transform(), false);
    child->AddComponent<CallbackProbe>(log, "child");
    EXPECT_TRUE(log.empty()) << "nothing wakes while the template is being built";
  });
  GameObject* go = GameObject::Instantiate("pair", {1, 0, 0}, Quat::Identity());
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->templateName(), "pair");
  EXPECT_EQ(go->transform()->position(), (Vec3{1, 0, 0}));
  // Waking goes from the root down, with Awake and OnEnable of one object finished before the next
  // begins.
  EXPECT_EQ(log, (CallLog{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(GameObject::Instantiate("missing"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjects) {
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<CallbackProbe>(log, "kept");
  GameObject::DontDestroyOnLoad(kept);
  GameObject* lost = GameObject::Create("lost");
  lost->AddComponent<CallbackProbe>(log, "lost");
  engine.RegisterScene("Game", [](Scene& s) { GameObject::Create("fresh", &s); });
  // The load may free either object, so their fate is read through handles and not through the
  // plain pointers.
  Handle<GameObject> hk(kept), hl(lost);
  // Asks for the load without doing it: isDone stays false until the next frame has run, and the
  // objects of the old scene remain until then.
  auto load = engine.LoadSceneAsync("Game");
  EXPECT_FALSE(load->isDone);
  engine.Frame(kFrame);
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hl);
  EXPECT_EQ(engine.ActiveScene().name(), "Game");
  EXPECT_NE(engine.ActiveScene().Find("fresh"), nullptr);
  EXPECT_FALSE(engine.LoadScene("Nowhere"));
}

// Two objects share a name at different depths. The deeper one wins because its branch comes first
// among the root's children, so the order of the SetParent calls below is part of the test.
TEST_F(LifecycleTest, FindingByNameLooksDepthFirstBelowAndTheSceneSeesItsRootsToo) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a");
  GameObject* deep = GameObject::Create("target");
  GameObject* later = GameObject::Create("target");
  a->transform()->SetParent(root->transform());
  deep->transform()->SetParent(a->transform());
  later->transform()->SetParent(root->transform());
  EXPECT_EQ(root->transform()->FindDescendant("target"), deep->transform()) << "depth first: a's child before root's";
  EXPECT_EQ(root->transform()->FindDescendant("root"), nullptr) << "below only, never itself";
  EXPECT_EQ(a->transform()->FindDescendant("missing"), nullptr);
  EXPECT_EQ(engine.ActiveScene().Find("root"), root);
  EXPECT_EQ(engine.ActiveScene().Find("target"), deep);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsGameTimeAndFixedSteps) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* f = GameObject::Create("f")->AddComponent<Fixed>();
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  // 60 frames of 1/60 s make one second of game time, and 50 steps in it mean a fixed step of 0.02
  // s.
  EXPECT_EQ(f->steps, 50);
  EXPECT_NEAR(engine.time().time, 1.0, 1e-6);
  Time::SetTimeScale(0);
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  EXPECT_EQ(f->steps, 50);
  EXPECT_NEAR(engine.time().time, 1.0, 1e-6);
  // Real time went on through the frozen frames: one second before and one during them.
  EXPECT_NEAR(engine.time().unscaledTime, 2.0, 1e-6);
  // A long hitch is capped so the game does not leap.
  Time::SetTimeScale(1);
  // One frame of 5 s counts as a third of a second of game time.
  engine.Frame(5.0f);
  EXPECT_NEAR(engine.time().deltaTime, 1.0f / 3.0f, 1e-6);
}

}  // namespace
}  // namespace quorb::platform
