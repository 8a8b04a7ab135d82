#pragma once
#include <functional>
#include <utility>

#include "platform/tween/TweenHandle.h"

namespace quorb::platform {

// A sequence: tweens and call-backs placed on one timeline, which then plays (with delay,
// loops, time base and call-backs) as one tween. Build it right after creating it, before its
// first update; tweens put into it must be fresh (created this frame and not yet in another
// sequence), and from then on they belong to the sequence.
//
//   auto bounce = Tween::Sequence();
//   bounce.Append(Tween::Scale(icon, {0.9f, 1.2f, 1}, 0.05f).SetEase(Ease::OutSine))
//       .Append(Tween::LocalMoveY(icon, y + 60, 0.15f))
//       .Join(Tween::Scale(icon, {1, 0.9f, 1}, 0.15f))
//       .AppendCallback([this] { bounce.Reset(); });
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;

  // [SECTION] Building
  // At the current end of the timeline.
  SequenceHandle& Append(TweenHandle tween);
  // At the start time of the last thing added (tween, call-back or interval).
  SequenceHandle& Join(TweenHandle tween);
  // At `at` seconds from the start.
  SequenceHandle& Insert(float at, TweenHandle tween);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& InsertCallback(float at, std::function<void()> callback);
  // A pause of `seconds` at the end of the timeline.
  SequenceHandle& AppendInterval(float seconds);
  // Length of one cycle of the timeline, in seconds (0 for a stale handle).
  float Duration() const;

  // [SECTION] Settings (as on TweenHandle; easing does not apply to sequences)
  SequenceHandle& SetDelay(float seconds) { TweenHandle::SetDelay(seconds); return *this; }
  SequenceHandle& SetLoops(int loops, LoopType type = LoopType::Restart) {
    TweenHandle::SetLoops(loops, type);
    return *this;
  }
  SequenceHandle& SetUpdate(bool ignoreTimeScale) { TweenHandle::SetUpdate(ignoreTimeScale); return *this; }
  SequenceHandle& SetTarget(const void* target) { TweenHandle::SetTarget(target); return *this; }
  SequenceHandle& SetLink(const Object* object) { TweenHandle::SetLink(object); return *this; }
  SequenceHandle& OnUpdate(std::function<void()> f) { TweenHandle::OnUpdate(std::move(f)); return *this; }
  SequenceHandle& OnStepComplete(std::function<void()> f) { TweenHandle::OnStepComplete(std::move(f)); return *this; }
  SequenceHandle& OnComplete(std::function<void()> f) { TweenHandle::OnComplete(std::move(f)); return *this; }
  SequenceHandle& OnKill(std::function<void()> f) { TweenHandle::OnKill(std::move(f)); return *this; }

 private:
  friend class Tween;
  explicit SequenceHandle(TweenHandle h) : TweenHandle(h) {}
  SequenceHandle& Place(double at, TweenHandle tween, bool join);
  // The sequence's record while it can still be built: alive, a sequence, not yet started.
  static TweenRecord* Buildable(TweenSystem* system, const TweenHandle& h);
};

}  // namespace quorb::platform
