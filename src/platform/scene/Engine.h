#pragma once
// The frame loop and the owner of scenes, per-frame lists, routines and the clock.
//
// Each frame, in this order: scene loads that are due → input → fixed steps (physics,
// FixedUpdate, contacts) → Update → routines waiting for game time, real time or the next
// frame → LateUpdate → tweens → render → routines waiting for the end of the frame → deferred
// destroys.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/time/Time.h"

namespace quorb::platform {

class Component;
class GameObject;

// The state of an asynchronous scene load, polled by whoever started it.
struct SceneLoad {
  std::string sceneName;
  bool isDone = false;
  float progress = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that game code talks to (the most recently created one that still lives).
  static Engine* Current();

  // [SECTION] Frame loop
  // One frame that took `realDelta` seconds of wall time.
  void Frame(float realDelta);
  TimeState& time() { return clock; }
  RoutineScheduler& routines() { return scheduler; }
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  // Focus and quit reach every live component.
  void ApplicationFocus(bool focused);
  void ApplicationQuit();
  // The game asks to end the run (a quit control); the app's loop ends after this frame.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  // [SECTION] Scenes
  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  // Replaces the active scene now: builds the new one, then destroys the old one's objects
  // (those kept with DontDestroyOnLoad stay). Unknown name: an error line, nothing changes.
  bool LoadScene(std::string_view name);
  // The same at the start of the next frame; poll the returned record.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  Scene& ActiveScene() { return *active; }
  Scene& PersistentScene() { return *persistent; }
  // An empty scene that becomes the active one (tests and the composition root use it).
  Scene& CreateScene(std::string name);

  TemplateRegistry& templates() { return templateRegistry; }

  // Runs deferred destroys now (end of frame does this; tests and shutdown call it too).
  void FlushDestroys();
  // Destroys every object of every scene now, persistent ones too, with their OnDisable and
  // OnDestroy: the end of a run, while the systems the components use still exist.
  void DestroyAllScenes();

  // [SECTION] Lifecycle (called by GameObject and Component)
  void OnComponentAdded(Component& c);
  void SetComponentEnabled(Component& c, bool value);
  void SetObjectActive(GameObject& o, bool value);
  void ObjectParentChanged(GameObject& o, bool wasActive);
  void QueueDestroy(GameObject& o);
  void QueueDestroy(Component& c);
  void FinishBuilding(GameObject& root);

  // Count of components in each per-frame list (tests, benchmarks).
  std::uint32_t UpdateListSize() const { return static_cast<std::uint32_t>(phaseLists[0].size()); }

 private:
  void Activate(GameObject& o);
  void Deactivate(GameObject& o);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void AddToPhases(Component& c);
  void RemoveFromPhases(Component& c);
  void RunStarts();
  void RunPhase(int phase);
  void CompactPhases();
  void DestroyNow(GameObject& o);
  void DestroyComponentNow(Component& c);
  // The one way a component's life ends: its routines stop, OnDisable (if it is live) and
  // OnDestroy (if it woke) run, and it leaves the per-frame lists. Nothing on a second call.
  void TearDown(Component& c);
  void DeleteTree(GameObject* o);
  void ProcessSceneLoads();
  void ForEachLiveComponent(const std::function<void(Component&)>& fn);

  TimeState clock;
  RoutineScheduler scheduler;
  TemplateRegistry templateRegistry;
  std::vector<EngineSystem*> systems;
  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* active = nullptr;
  Scene* persistent = nullptr;
  std::unordered_map<std::string, SceneBuilder> sceneBuilders;
  std::vector<std::shared_ptr<SceneLoad>> pendingLoads;

  std::vector<Component*> phaseLists[3];
  bool phaseHoles[3] = {};
  std::vector<ObjectId> pendingStarts, startsRunning;
  std::vector<ObjectId> destroyQueue, destroyRunning;
  Engine* previous = nullptr;
  bool quitRequested = false;
};

}  // namespace quorb::platform
