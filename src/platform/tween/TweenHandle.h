#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace quorb::platform {

class Object;
class TweenSystem;
struct TweenRecord;

// A weak reference to a running tween, delayed call or sequence (slot + generation). Once the
// tween has finished, been completed or been killed, every call on the handle does nothing
// and IsActive() is false, so handles can be kept in fields and used without checks.
//
// The setters return the handle for chaining and are meant for the moment of creation:
//   grow = Tween::Scale(visual, Vec3::One(), 1.0f).SetEase(Ease::OutElastic);
// Delay, loops and relative values are taken when the tween starts (after its delay); set on a
// tween nested in a sequence they are ignored, as the sequence has already placed it.
class TweenHandle {
 public:
  TweenHandle() = default;

  // [SECTION] State
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }
  // Forgets the tween (does not stop it).
  void Reset() { *this = TweenHandle{}; }
  bool operator==(const TweenHandle&) const = default;

  // [SECTION] Control (no effect on tweens nested in a sequence: control the sequence)
  // Stops the tween where it is. OnComplete does not run; OnKill does. With `complete` it is
  // the same as Complete(true).
  void Kill(bool complete = false);
  // Jumps to the end at once: the end value is written (a punch or shake is back at its start
  // value, a sequence's tweens are all at their ends) and the tween goes away. With
  // `withCallbacks` the OnUpdate, OnStepComplete and OnComplete call-backs run (and a pending
  // delayed call is called now, a sequence runs its call-backs not yet reached); without, none
  // of them do. OnKill runs either way. An endless loop ends at the end of its current cycle.
  void Complete(bool withCallbacks);
  void Pause();
  void Play();

  // [SECTION] Settings (fluent)
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // `loops` cycles in all (-1: for ever; 0 counts as 1).
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on real time, unaffected by the time scale (keeps going in pause).
  TweenHandle& SetUpdate(bool ignoreTimeScale);
  // The end value is an offset from the value at start.
  TweenHandle& SetRelative(bool relative = true);
  // The id that Tween::Kill(target) and Tween::Complete(target) match; any pointer will do.
  TweenHandle& SetTarget(const void* target);
  // The tween dies silently (no call-backs at all) as soon as `object` is destroyed, so it can
  // never touch what the object owned. Transform tweens are linked to their object already.
  TweenHandle& SetLink(const Object* object);

  // [SECTION] Call-backs
  // Each may start, complete or kill tweens, this one included. Setting one replaces the last.
  // After the value is written, every update.
  TweenHandle& OnUpdate(std::function<void()> callback);
  // At the end of each cycle of a looping tween.
  TweenHandle& OnStepComplete(std::function<void()> callback);
  // When the last cycle ends (or on Complete(true)). For a delayed call, this is the call.
  TweenHandle& OnComplete(std::function<void()> callback);
  // When the tween goes away for any reason: finished, completed or killed. Not when its
  // linked object was destroyed, and not when the tween system itself is torn down.
  TweenHandle& OnKill(std::function<void()> callback);

 private:
  friend class TweenSystem;
  friend class Tween;
  friend class SequenceHandle;
  TweenHandle(std::uint32_t system, std::uint32_t index, std::uint32_t generation)
      : system(system), index(index), generation(generation) {}
  // The live record behind the handle in the running system, or nullptr.
  static TweenRecord* Resolve(const TweenHandle& h);

  std::uint32_t system = 0;  // serial of the tween system that made it (0: none)
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

}  // namespace quorb::platform
