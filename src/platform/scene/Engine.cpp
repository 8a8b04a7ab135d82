/*
 * Drives the frame and the life of objects and components. Frame advances the clock, runs starts,
 * fixed steps, updates, routines and rendering, then ends with deferred destroys. Enabling a
 * component puts a raw pointer in the per-frame lists and, until it has started, its id in a start
 * queue; disabling it leaves a null hole that is closed at the end of the frame. Call-backs can
 * change this state while it is being walked, so queues hold ids that are looked up again, and
 * flags such as live and started are set before the call-back they concern.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/events/EventBase.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

Engine* gCurrent = nullptr;
// Indexed by phase number; the bits must match those that PhasesOf sets from the overridden
// call-backs.
constexpr std::uint8_t kPhaseBit[3] = {1, 2, 4};  // Update, LateUpdate, FixedUpdate
constexpr int kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2;

}  // namespace

Engine::Engine() : previous(gCurrent) {
  gCurrent = this;
  for (auto& list : phaseLists) list.reserve(4096);
  pendingStarts.reserve(1024);
  startsRunning.reserve(1024);
  destroyQueue.reserve(1024);
  destroyRunning.reserve(1024);
  // Built directly rather than through CreateScene, so the persistent scene does not become the
  // active one; "Main" does.
  scenes.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", *this)));
  persistent = scenes.back().get();
  CreateScene("Main");
}

Engine::~Engine() {
  DestroyAllScenes();
#ifdef QUORB_DEV_BUILD
  // Every component is gone: a listener left now belongs to code that never unsubscribed.
  EventBase::WarnOfListenersLeft("engine shut down");
#endif
  if (gCurrent == this) gCurrent = previous;
}

void Engine::DestroyAllScenes() {
  // Everything still alive gets its OnDisable and OnDestroy, as at the end of a run.
  for (auto& scene : scenes)
    while (!scene->roots.empty()) DestroyNow(*scene->roots.back());
  // OnDestroy may have queued more objects or components; ids whose target is already gone are
  // skipped.
  FlushDestroys();
}

Engine* Engine::Current() { return gCurrent; }

// [SECTION] Frame loop

void Engine::Frame(float realDelta) {
  TimeState& t = clock;
  ++t.frameCount;
  t.unscaledDeltaTime = realDelta;
  t.unscaledTime += realDelta;
  // Game time is capped and then scaled, real time is neither: with a maximum of 0.1 and a
  // timeScale of 0.5, a frame of 0.3 s adds 0.05 to time and 0.3 to unscaledTime.
  t.deltaTime = std::min(realDelta, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  scheduler.SetNow(t.time, t.unscaledTime, t.frameCount);

  ProcessSceneLoads();
  for (size_t i = 0; i < systems.size(); ++i) systems[i]->OnInput();
  // Gives new components their Start before their first FixedUpdate. The second call below does
  // the same before Update for those enabled during the fixed steps.
  RunStarts();

  t.fixedAccumulator += t.deltaTime;
  // A little slack so that 1/60 s frames give exactly 5 steps per 6 frames despite rounding.
  while (t.fixedDeltaTime > 0 && t.fixedAccumulator >= t.fixedDeltaTime - 1e-7) {
    // The remainder carries over: with a step of 0.02 and 0.05 accumulated, two steps run and 0.01
    // stays for the next frame. Because of the slack it can also end slightly below zero, which
    // the next frame makes up.
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->OnPhysicsStep(t.fixedDeltaTime);
    RunPhase(kFixedUpdate);
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->OnAfterFixedUpdate();
    t.inFixedStep = false;
  }

  RunStarts();
  RunPhase(kUpdate);
  scheduler.ResumeTimed(t.time, t.unscaledTime, t.frameCount);
  RunPhase(kLateUpdate);
  for (size_t i = 0; i < systems.size(); ++i) systems[i]->OnTweens(t.deltaTime, t.unscaledDeltaTime);
  for (size_t i = 0; i < systems.size(); ++i) systems[i]->OnRender();
  scheduler.ResumeEndOfFrame(t.frameCount);
  FlushDestroys();
  // Comes after the destroys so that the holes they leave are closed too, at a moment when no
  // phase is walking the lists.
  CompactPhases();
}

void Engine::AddSystem(EngineSystem* system) {
  if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
  systems.erase(std::remove(systems.begin(), systems.end(), system), systems.end());
}

void Engine::RunStarts() {
  // A Start that enables other components adds to pendingStarts, not to the list being walked, so
  // those wait for the next RunStarts.
  startsRunning.swap(pendingStarts);
  for (ObjectId id : startsRunning) {
    auto* c = static_cast<Component*>(Object::Find(id));
    // A component disabled before its first frame is queued again when it is enabled.
    if (!c || !c->live || c->started) continue;
    // Set before the call, so a component that disables and enables itself inside Start is not
    // queued for a second one. It also makes a duplicate id in the queue harmless.
    c->started = true;
    c->Start();
  }
  startsRunning.clear();
}

void Engine::RunPhase(int phase) {
  auto& list = phaseLists[phase];
  // Components that join during the phase are past this count and wait for the next frame.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Null marks a component that left the list, perhaps earlier in this same phase. One enabled
    // since the last RunStarts is in the list but has not started, so it is passed over.
    if (!c || !c->started) continue;
    switch (phase) {
      case kUpdate: c->Update(); break;
      case kLateUpdate: c->LateUpdate(); break;
      default: c->FixedUpdate(); break;
    }
  }
}

void Engine::CompactPhases() {
  for (int p = 0; p < 3; ++p) {
    if (!phaseHoles[p]) continue;
    auto& list = phaseLists[p];
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i];
      if (!c) continue;
      list[out++] = c;
      // Places count from 1, as 0 means "not in the list". For A, hole, B the result is A, B, and
      // B's place goes from 3 to 2.
      c->phaseIndex[p] = static_cast<std::uint32_t>(out);
    }
    list.resize(out);
    phaseHoles[p] = false;
  }
}

void Engine::AddToPhases(Component& c) {
  for (int p = 0; p < 3; ++p) {
    // A non-zero place means the component is already listed; a second entry would call it twice
    // per frame.
    if (!(c.phases & kPhaseBit[p]) || c.phaseIndex[p]) continue;
    phaseLists[p].push_back(&c);
    c.phaseIndex[p] = static_cast<std::uint32_t>(phaseLists[p].size());
  }
}

void Engine::RemoveFromPhases(Component& c) {
  for (int p = 0; p < 3; ++p) {
    if (!c.phaseIndex[p]) continue;
    // The slot is emptied rather than erased: RunPhase may be walking this list, and the places
    // stored in the other components must stay right.
    phaseLists[p][c.phaseIndex[p] - 1] = nullptr;
    c.phaseIndex[p] = 0;
    phaseHoles[p] = true;
  }
}

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
  // Ids are gathered first and the calls made afterwards, so fn may create, destroy or move
  // objects without upsetting the walk. Being live is tested just before each call.
  std::vector<ObjectId> ids;
  std::vector<GameObject*> stack;
  for (auto& scene : scenes)
    for (GameObject* root : scene->roots) stack.push_back(root);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components) ids.push_back(c->Id());
    for (Transform* child : o->xform.Children()) stack.push_back(child->gameObject());
  }
  for (ObjectId id : ids)
    if (auto* c = static_cast<Component*>(Object::Find(id)); c && c->live) fn(*c);
}

void Engine::ApplicationFocus(bool focused) {
  ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::ApplicationQuit() {
  ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

// [SECTION] Scenes

Scene& Engine::CreateScene(std::string name) {
  scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), *this)));
  active = scenes.back().get();
  return *active;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) { sceneBuilders[std::move(name)] = std::move(builder); }

bool Engine::LoadScene(std::string_view name) {
  auto it = sceneBuilders.find(std::string(name));
  if (it == sceneBuilders.end()) {
    Log::Error("scene not found: " + std::string(name));
    return false;
  }
  Scene* old = active;
  Scene& fresh = CreateScene(std::string(name));
  // The new scene is already active here, so objects the builder creates without naming a scene
  // land in it. The old scene's objects still exist at this point.
  it->second(fresh);
  if (old && old != persistent) {
    old->loaded = false;
    while (!old->roots.empty()) DestroyNow(*old->roots.back());
    // The scene is freed only once its roots are gone, because DeleteTree goes through each root's
    // ownerScene to unlink it.
    scenes.erase(std::find_if(scenes.begin(), scenes.end(), [old](auto& s) { return s.get() == old; }));
  }
  return true;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = std::string(name);
  pendingLoads.push_back(load);
  return load;
}

void Engine::ProcessSceneLoads() {
  if (pendingLoads.empty()) return;
  // Taken out first, so a load requested by a builder or a call-back during this pass waits for
  // the next frame.
  auto loads = std::move(pendingLoads);
  pendingLoads.clear();
  for (auto& load : loads) {
    LoadScene(load->sceneName);
    load->progress = 1;
    load->isDone = true;
  }
}


// [SECTION] Lifecycle

void Engine::EnableComponent(Component& c) {
  // Set before OnEnable so that a component disabling itself there is seen as live and gets its
  // OnDisable.
  c.live = true;
  AddToPhases(c);
  if (!c.started) pendingStarts.push_back(c.Id());
  c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
  // Cleared first, so that deactivating the object from inside OnDisable does not call OnDisable
  // again.
  c.live = false;
  RemoveFromPhases(c);
  c.OnDisable();
}

void Engine::OnComponentAdded(Component& c) {
  GameObject& o = *c.owner;
  // On an inactive object, or one still being built from a template, Awake waits until Activate
  // reaches the component.
  if (!o.hierarchyActive) return;
  c.awoken = true;
  c.Awake();
  // Awake may have disabled the component, deactivated the object, or already led to the component
  // being enabled, so each condition is read again.
  if (c.enabledSelf && !c.live && !c.destroyed && o.hierarchyActive) EnableComponent(c);
}

void Engine::SetComponentEnabled(Component& c, bool value) {
  if (c.enabledSelf == value || c.destroyed) return;
  c.enabledSelf = value;
  if (value && !c.live && c.owner->hierarchyActive) {
    if (!c.awoken) {
      c.awoken = true;
      c.Awake();
      // The same check after Awake: if it changed the switch or the object, enabling here would be
      // wrong or would happen twice.
      if (!c.enabledSelf || !c.owner->hierarchyActive || c.live) return;
    }
    EnableComponent(c);
  } else if (!value && c.live) {
    DisableComponent(c);
  }
}

void Engine::Activate(GameObject& o) {
  // Set before the call-backs: a component added during them wakes at once in OnComponentAdded,
  // and children see an active parent. The loops use indexes because those call-backs may lengthen
  // the vectors.
  o.hierarchyActive = true;
  for (size_t i = 0; i < o.components.size(); ++i) {
    Component& c = *o.components[i];
    if (c.destroyed) continue;
    // A call-back may deactivate the object again: stop at once, the rest stays asleep.
    if (!o.hierarchyActive) return;
    if (!c.awoken) {
      c.awoken = true;
      c.Awake();
      if (!o.hierarchyActive) return;
    }
    if (c.enabledSelf && !c.live) EnableComponent(c);
  }
  for (size_t i = 0; i < o.xform.children.size(); ++i) {
    if (!o.hierarchyActive) return;
    GameObject& child = *o.xform.children[i]->owner;
    // A child still under construction is left for its own FinishBuilding.
    if (child.selfActive && !child.hierarchyActive && !child.building) Activate(child);
  }
}

void Engine::Deactivate(GameObject& o) {
  // Cleared before the call-backs, so StartRoutine refuses in OnDisable and no routine begins
  // after the stop below.
  o.hierarchyActive = false;
  for (size_t i = 0; i < o.components.size(); ++i) {
    Component& c = *o.components[i];
    // Done for components that are not live as well, since disabling a component leaves its
    // routines running.
    scheduler.StopAll(c);
    if (c.live) DisableComponent(c);
  }
  for (size_t i = 0; i < o.xform.children.size(); ++i) {
    GameObject& child = *o.xform.children[i]->owner;
    if (child.hierarchyActive) Deactivate(child);
  }
}

void Engine::SetObjectActive(GameObject& o, bool value) {
  if (o.selfActive == value) return;
  o.selfActive = value;
  // The object's own flag is stored even when nothing changes now: switched on under an inactive
  // parent, it wakes later, when Activate on that parent reaches it.
  const bool should = value && !o.building && o.ParentActive();
  if (should && !o.hierarchyActive)
    Activate(o);
  else if (!should && o.hierarchyActive)
    Deactivate(o);
}

void Engine::ObjectParentChanged(GameObject& o, bool wasActive) {
  // Compares with the state before the move, so going from one active parent to another triggers
  // no OnDisable or OnEnable.
  const bool should = o.selfActive && !o.building && o.ParentActive();
  if (should && !wasActive)
    Activate(o);
  else if (!should && wasActive)
    Deactivate(o);
}

void Engine::FinishBuilding(GameObject& root) {
  root.building = false;
  if (root.selfActive && root.ParentActive() && !root.hierarchyActive) Activate(root);
}

// [SECTION] Destroy

void Engine::QueueDestroy(GameObject& o) {
  if (o.destroyQueued) return;
  o.destroyQueued = true;
  destroyQueue.push_back(o.Id());
}

void Engine::QueueDestroy(Component& c) {
  if (c.destroyQueued || c.destroyed) return;
  c.destroyQueued = true;
  destroyQueue.push_back(c.Id());
}

void Engine::FlushDestroys() {
  // OnDestroy may destroy more: go on until nothing is queued.
  while (!destroyQueue.empty()) {
    // What OnDestroy queues goes into the other vector and forms the next batch of the outer loop.
    destroyRunning.swap(destroyQueue);
    for (ObjectId id : destroyRunning) {
      Object* target = Object::Find(id);
      if (!target) continue;
      if (auto* o = dynamic_cast<GameObject*>(target))
        DestroyNow(*o);
      else if (auto* c = dynamic_cast<Component*>(target))
        DestroyComponentNow(*c);
    }
    destroyRunning.clear();
  }
}

void Engine::TearDown(Component& c) {
  if (c.destroyed) return;
  // From here on it starts no routine, so the one stop below is its last.
  c.tearingDown = true;
  scheduler.StopAll(c);
  if (c.live) DisableComponent(c);
  // A component that never woke, because its object was never active, gets no OnDestroy.
  if (c.awoken) c.OnDestroy();
  c.destroyed = true;
  // Needed even after DisableComponent: OnDisable or OnDestroy can enable the component again
  // while destroyed is still false, and a pointer left in a list would outlive it.
  RemoveFromPhases(c);
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyed) return;
  TearDown(c);
  auto& list = c.owner->components;
  auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

namespace {
void CollectTree(GameObject& o, std::vector<ObjectId>& out) {
  // Parents are written before their children, so DestroyNow walks the list backwards to delete
  // children first.
  out.push_back(o.Id());
  for (Transform* child : o.transform()->Children()) CollectTree(*child->gameObject(), out);
}
}  // namespace

void Engine::DestroyNow(GameObject& o) {
  std::vector<ObjectId> tree;
  CollectTree(o, tree);
  // Marks the whole tree up front, so a Destroy call on one of its objects from a call-back queues
  // nothing.
  for (ObjectId id : tree) static_cast<GameObject*>(Object::Find(id))->destroyQueued = true;
  // Deactivating the tree first lets its components get OnDisable while their siblings and
  // children have not yet had OnDestroy.
  if (o.hierarchyActive) Deactivate(o);
  for (ObjectId id : tree) {
    auto* x = static_cast<GameObject*>(Object::Find(id));
    if (!x) continue;
    for (size_t i = 0; i < x->components.size(); ++i) TearDown(*x->components[i]);
  }
  // Children first, so that every parent pointer stays valid while its subtree goes.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it)
    if (auto* x = static_cast<GameObject*>(Object::Find(*it))) DeleteTree(x);
}

void Engine::DeleteTree(GameObject* o) {
  while (!o->xform.children.empty()) DeleteTree(o->xform.children.back()->owner);
  if (Transform* p = o->xform.parentTransform) {
    auto& s = p->children;
    // Unlinked before the delete, so neither the parent's child list nor the scene's roots keep a
    // dangling pointer.
    s.erase(std::find(s.begin(), s.end(), &o->xform));
    o->xform.parentTransform = nullptr;
  } else if (Scene* scene = o->ownerScene) {
    auto& roots = scene->roots;
    auto it = std::find(roots.begin(), roots.end(), o);
    if (it != roots.end()) roots.erase(it);
  }
  // Only what joined the tree after its teardown is still alive here.
  for (size_t i = 0; i < o->components.size(); ++i) TearDown(*o->components[i]);
  delete o;
}

}  // namespace quorb::platform
