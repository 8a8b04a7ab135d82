/*
 * Builds a sequence's timeline by editing its TweenRecord, which is looked up afresh through the
 * current TweenSystem on each call. Tweens go through Place, call-backs through InsertCallback,
 * and both keep the items sorted by start time. Two record fields steer the building: duration is
 * where the next append goes, and lastInsert is where the next Join goes. A call that cannot be
 * carried out leaves the timeline as it was and still returns the handle, so chains keep working.
 */
#include "platform/tween/SequenceHandle.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenSystem.h"

namespace quorb::platform {

TweenRecord* SequenceHandle::Buildable(TweenSystem* system, const TweenHandle& h) {
  // No system, a stale handle or another kind of tween gives null silently; only a sequence that
  // has already started is worth a warning.
  TweenRecord* r = system ? system->Find(h) : nullptr;
  if (!r || r->kind != TweenKind::Sequence) return nullptr;
  if (r->started || r->elapsed > 0) {
    Log::Warning("tween sequence: cannot add to a sequence that has started");
    return nullptr;
  }
  return r;
}

namespace {

void InsertSorted(std::vector<SequenceItem>& items, SequenceItem item) {
  // upper_bound places an item after those with the same time, so with items at 0 and 0.5 a new
  // one at 0.5 goes last and ties keep the order they were added in.
  auto at = std::upper_bound(items.begin(), items.end(), item.at,
                             [](double t, const SequenceItem& i) { return t < i.at; });
  items.insert(at, std::move(item));
}

}  // namespace

SequenceHandle& SequenceHandle::Place(double at, TweenHandle tween, bool join) {
  TweenSystem* system = TweenSystem::Current();
  TweenRecord* seq = Buildable(system, *this);
  if (!seq) return *this;
  TweenRecord* child = system->Find(tween);
  if (!child) return *this;  // a missing tween (its target was null) just leaves a gap
  if (child == seq || child->kind == TweenKind::Sequence || child->parent != kNoTween || child->started ||
      child->elapsed > 0) {
    Log::Warning("tween sequence: only a fresh tween or delayed call that belongs to no sequence can be added");
    return *this;
  }
  // Must come before the length is worked out below, where a negative loop count would pull the
  // end ahead of the start.
  if (child->loops < 0) {
    Log::Warning("tween sequence: an endless loop inside a sequence plays once");
    child->loops = 1;
  }
  if (join) at = seq->lastInsert;
  system->DetachFromRoots(*child);
  // Marks the tween as owned, so the parent check above refuses to place it a second time.
  child->parent = index;
  child->elapsed = -1;  // never placed: the first update of the sequence always applies it
  SequenceItem item;
  item.at = at;
  item.child = tween.index;
  InsertSorted(seq->items, std::move(item));
  seq->lastInsert = at;
  // A tween at 0.5 with delay 0.1, duration 0.2 and 3 loops ends at 1.2. The maximum keeps the
  // timeline from shrinking when a short tween is inserted early.
  const double end = at + child->delay + static_cast<double>(child->duration) * child->loops;
  seq->duration = static_cast<float>(std::max(static_cast<double>(seq->duration), end));
  return *this;
}

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
  TweenRecord* seq = Buildable(TweenSystem::Current(), *this);
  return seq ? Place(seq->duration, tween, false) : *this;
}

// The 0 is ignored: with join set, Place takes the time from lastInsert.
SequenceHandle& SequenceHandle::Join(TweenHandle tween) { return Place(0, tween, true); }

SequenceHandle& SequenceHandle::Insert(float at, TweenHandle tween) { return Place(std::max(at, 0.0f), tween, false); }

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  TweenRecord* seq = Buildable(TweenSystem::Current(), *this);
  return seq ? InsertCallback(seq->duration, std::move(callback)) : *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
  TweenRecord* seq = Buildable(TweenSystem::Current(), *this);
  if (!seq) return *this;
  SequenceItem item;
  item.at = std::max(at, 0.0f);
  item.callback = std::move(callback);
  seq->lastInsert = item.at;
  seq->duration = std::max(seq->duration, static_cast<float>(item.at));
  InsertSorted(seq->items, std::move(item));
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  TweenRecord* seq = Buildable(TweenSystem::Current(), *this);
  if (!seq) return *this;
  // The pause counts as the last thing added: after a 1 second interval on a 2 second timeline,
  // Join starts at 2 and Append at 3.
  seq->lastInsert = seq->duration;
  seq->duration += std::max(seconds, 0.0f);
  return *this;
}

float SequenceHandle::Duration() const {
  TweenSystem* system = TweenSystem::Current();
  const TweenRecord* r = system ? system->Find(*this) : nullptr;
  // Buildable is not used here, so the length can still be read once the sequence is playing.
  return r && r->kind == TweenKind::Sequence ? r->duration : 0.0f;
}

}  // namespace quorb::platform
