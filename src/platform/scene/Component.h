#pragma once
#include <cstdint>

#include "platform/routines/Routine.h"
#include "platform/scene/Object.h"

namespace quorb::platform {

class GameObject;
class Transform;
class Engine;
struct Collision;
class Collider;

// Base of every behaviour attached to a scene object. The frame loop calls the virtuals below
// at fixed moments; a class joins the per-frame lists (Update, LateUpdate, FixedUpdate) only
// for the call-backs it overrides, so idle components cost nothing per frame. Overrides must
// be public so AddComponent can see them.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner; }
  Transform* transform() const;

  // The component's own switch; call-backs and frame steps run only while it and its object
  // are active. Disabling does not stop its routines (deactivating the object does).
  bool enabled() const { return enabledSelf; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // [SECTION] Call-backs
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A transform this component listens to (Transform::SetChangeListener) had its local pose
  // written or its parent changed. Heard whatever the component's state; keep it short.
  virtual void OnTransformChanged(Transform&) {}

  // [SECTION] Timed routines
  // Runs the routine's first step at once, inside this call. The routine belongs to this
  // component: it stops when the component is destroyed or its object deactivated. On an
  // inactive object, or from a component being destroyed (its OnDisable or OnDestroy), nothing
  // runs and an empty handle comes back.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class RoutineScheduler;

  enum PhaseBits : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
  static constexpr int kPhaseCount = 3;

  GameObject* owner = nullptr;
  std::uint8_t phases = 0;            // which per-frame call-backs this class overrides
  bool enabledSelf = true;
  bool awoken = false;
  bool started = false;
  bool live = false;                  // OnEnable has run and OnDisable has not
  bool destroyQueued = false;
  bool tearingDown = false;           // its OnDisable and OnDestroy are under way or done
  bool destroyed = false;
  std::uint32_t phaseIndex[kPhaseCount] = {};  // place in each per-frame list, 0 = none
  std::uint32_t routineHead = 0;      // first routine slot owned by this component
};

}  // namespace quorb::platform
