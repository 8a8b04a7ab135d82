/*
 * Looks the record up afresh on each call, by slot and generation, and does nothing when the tween
 * is gone. Control calls also refuse a tween nested in a sequence, since the sequence drives its
 * position. Settings and call-backs are plain writes to the record, while Kill and Complete hand
 * over to the system under a Busy scope, because call-backs may run inside them.
 */
#include "platform/tween/TweenHandle.h"

#include <utility>

#include "platform/scene/Object.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenSystem.h"

namespace quorb::platform {
TweenRecord* TweenHandle::Resolve(const TweenHandle& h) {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->Find(h) : nullptr;
}

bool TweenHandle::IsActive() const { return Resolve(*this) != nullptr; }

bool TweenHandle::IsPlaying() const {
  const TweenRecord* r = Resolve(*this);
  return r && r->playing;
}

void TweenHandle::Kill(bool complete) {
  TweenSystem* system = TweenSystem::Current();
  TweenRecord* r = system ? system->Find(*this) : nullptr;
  if (!r || r->parent != kNoTween) return;
  TweenSystem::Busy scope(*system);
  // If the owner or linked object is already destroyed, LinksAlive is false and OnKill is skipped
  // as well.
  if (complete)
    system->CompleteNow(index, true);
  else
    system->KillNow(index, system->LinksAlive(*r));
}

void TweenHandle::Complete(bool withCallbacks) {
  TweenSystem* system = TweenSystem::Current();
  TweenRecord* r = system ? system->Find(*this) : nullptr;
  if (!r || r->parent != kNoTween) return;
  TweenSystem::Busy scope(*system);
  // The handle still resolves while these call-backs run; a second Complete from inside one
  // returns at once because the record is marked as completing.
  system->CompleteNow(index, withCallbacks);
}

void TweenHandle::Pause() {
  // A paused tween is skipped by the frame update, so its delay stands still too.
  if (TweenRecord* r = Resolve(*this); r && r->parent == kNoTween) r->playing = false;
}

void TweenHandle::Play() {
  if (TweenRecord* r = Resolve(*this); r && r->parent == kNoTween) r->playing = true;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenRecord* r = Resolve(*this)) r->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  TweenRecord* r = Resolve(*this);
  // Once started, the position is measured from the delay, so a change would make the tween jump.
  // Negative values become 0.
  if (r && r->parent == kNoTween && !r->started) r->delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  TweenRecord* r = Resolve(*this);
  if (r && r->parent == kNoTween) {
    // Any negative count means for ever: -5 is stored as -1, 0 as 1, and 3 stays 3.
    r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    r->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
  if (TweenRecord* r = Resolve(*this)) r->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  TweenRecord* r = Resolve(*this);
  if (r && !r->started) r->relative = relative;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
  // Replaces the transform's address on a transform tween, so Kill(transform) no longer finds it;
  // it still ends with its object, which is tracked by the owner id.
  if (TweenRecord* r = Resolve(*this)) r->target = target;
  return *this;
}

TweenHandle& TweenHandle::SetLink(const Object* object) {
  // Null removes the link but leaves a transform tween's owner in place.
  if (TweenRecord* r = Resolve(*this)) r->link = object ? object->Id() : ObjectId{};
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = Resolve(*this)) r->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
  if (TweenRecord* r = Resolve(*this)) r->onStepComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  // Setting this from inside the running call-back holds: Invoke puts the old function back only
  // if the slot is still empty.
  if (TweenRecord* r = Resolve(*this)) r->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
  if (TweenRecord* r = Resolve(*this)) r->onKill = std::move(callback);
  return *this;
}

}  // namespace quorb::platform
