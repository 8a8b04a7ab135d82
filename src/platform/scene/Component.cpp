/*
 * Forwards a component's requests to the current engine and its routine scheduler, which keep the
 * state behind them.
 */
#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {

Component::~Component() {
  if (routineHead)
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->StopAll(*this);
}

Transform* Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) { Engine::Current()->SetComponentEnabled(*this, value); }

bool Component::isActiveAndEnabled() const { return live; }

RoutineHandle Component::StartRoutine(Routine routine) {
  // The tearingDown test covers a component destroyed on its own: its object is still active then,
  // yet a routine started from its OnDisable or OnDestroy would outlive the component.
  if (!owner || !owner->activeInHierarchy() || tearingDown) {
    Log::Warning("routine not started: its object is inactive or destroyed");
    return {};
  }
  return Engine::Current()->routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current()->routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current()->routines().StopAll(*this); }

}  // namespace quorb::platform
