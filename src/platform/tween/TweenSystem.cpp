#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/math/Quat.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/Vibration.h"

// Index of this file:
//   [SECTION] Life of the system
//   [SECTION] Records
//   [SECTION] Frame update
//   [SECTION] Tweens and delayed calls
//   [SECTION] Sequences
//   [SECTION] Reading and writing values
//   [SECTION] Ending
//   [SECTION] By target

namespace quorb::platform {
namespace {

TweenSystem* gCurrent = nullptr;
std::uint32_t gSerial = 0;

// Float frame times summed in doubles: a tween of n frames' length must end on frame n, not
// one later because the sum came out a hair short.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();
// A sequence shorter than a frame can loop many times in one update; past this many cycles in
// one update the rest are skipped arithmetically (their call-backs do not run).
constexpr int kMaxCyclesPerUpdate = 64;

double CycleSpan(const TweenRecord& r) { return r.loops < 0 ? kForever : static_cast<double>(r.duration) * r.loops; }
// Seconds a tween occupies inside a sequence: its delay and all its cycles.
double ChildLength(const TweenRecord& r) {
  return static_cast<double>(r.delay) + static_cast<double>(r.duration) * std::max(r.loops, 1);
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
  float d = Quat::Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f)
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  const float th = std::acos(d);
  const float s = std::sin(th);
  const float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

TweenValue FromVec3(Vec3 v) { return {{v.x, v.y, v.z, 0}}; }
Vec3 ToVec3(const TweenValue& v) { return {v[0], v[1], v[2]}; }
TweenValue FromQuat(Quat q) { return {{q.x, q.y, q.z, q.w}}; }
Quat ToQuat(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }

bool IsRotation(TweenProperty p) { return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation; }

}  // namespace

// [SECTION] Life of the system

TweenSystem::TweenSystem(Engine& e) : engine(&e), serial(++gSerial), firstFree(kNoTween), previous(gCurrent) {
  if (serial == 0) serial = ++gSerial;  // 0 marks an empty handle
  gCurrent = this;
  Grow();
  roots.reserve(1024);
  graveyard.reserve(1024);
  engine->AddSystem(this);
}

TweenSystem::~TweenSystem() {
  // No call-backs here: the objects they would touch may be half torn down already.
  if (Engine::Current() == engine) engine->RemoveSystem(this);
  if (gCurrent == this) gCurrent = previous;
}

TweenSystem* TweenSystem::Current() { return gCurrent; }

// [SECTION] Records

TweenRecord& TweenSystem::At(std::uint32_t index) const { return chunks[index / kChunk][index % kChunk]; }

TweenRecord* TweenSystem::Find(const TweenHandle& h) const {
  if (h.system != serial || h.index >= capacity) return nullptr;
  TweenRecord& r = At(h.index);
  return r.generation == h.generation && r.state == TweenRecord::State::Active ? &r : nullptr;
}

bool TweenSystem::Alive(std::uint32_t index, std::uint32_t generation) const {
  const TweenRecord& r = At(index);
  return r.generation == generation && r.state == TweenRecord::State::Active;
}

TweenHandle TweenSystem::HandleOf(std::uint32_t index) const {
  return TweenHandle(serial, index, At(index).generation);
}

void TweenSystem::Grow() {
  chunks.push_back(std::make_unique<TweenRecord[]>(kChunk));
  const std::uint32_t base = capacity;
  capacity += kChunk;
  // Free list in index order, so the first records are used first.
  for (std::uint32_t i = kChunk; i-- > 0;) {
    At(base + i).nextFree = firstFree;
    firstFree = base + i;
  }
}

std::uint32_t TweenSystem::Allocate() {
  if (firstFree == kNoTween) Grow();
  const std::uint32_t index = firstFree;
  TweenRecord& r = At(index);
  firstFree = r.nextFree;
  // Every setting back to its default; call-backs and items were emptied on release, and the
  // items vector keeps its capacity for the next sequence.
  r.state = TweenRecord::State::Active;
  r.nextFree = r.activeSlot = r.parent = kNoTween;
  r.target = nullptr;
  r.owner = r.link = ObjectId{};
  r.kind = TweenKind::Value;
  r.property = TweenProperty::Custom;
  r.shape = TweenShape::To;
  r.valueType = TweenValueType::Float;
  r.channels = 1;
  r.mask = 0xF;
  r.ease = Ease::OutQuad;
  r.loopType = LoopType::Restart;
  r.relative = r.ignoreTimeScale = r.hasFrom = false;
  r.fadeOut = true;
  r.loops = 1;
  r.vibrato = 10;
  r.elasticity = 1;
  r.randomness = 90;
  seedState ^= seedState << 13;
  seedState ^= seedState >> 17;
  seedState ^= seedState << 5;
  r.seed = seedState;
  r.duration = r.delay = 0;
  r.start = r.end = TweenValue{};
  r.elapsed = r.inner = 0;
  r.cycle = 0;
  r.started = r.finished = r.completing = false;
  r.playing = true;
  r.lastInsert = 0;
  r.activeSlot = static_cast<std::uint32_t>(roots.size());
  roots.push_back(index);
  ++live;
  return index;
}

void TweenSystem::DetachFromRoots(TweenRecord& r) {
  if (r.activeSlot == kNoTween) return;
  roots[r.activeSlot] = kNoTween;
  r.activeSlot = kNoTween;
  rootHoles = true;
}

void TweenSystem::Release(std::uint32_t index) {
  TweenRecord& r = At(index);
  r.onComplete = nullptr;
  r.onUpdate = nullptr;
  r.onStepComplete = nullptr;
  r.onKill = nullptr;
  r.getFloat = nullptr;
  r.setFloat = nullptr;
  r.getVec2 = nullptr;
  r.setVec2 = nullptr;
  r.getVec3 = nullptr;
  r.setVec3 = nullptr;
  r.getColor = nullptr;
  r.setColor = nullptr;
  r.items.clear();
  r.state = TweenRecord::State::Free;
  r.nextFree = firstFree;
  firstFree = index;
}

void TweenSystem::Flush() {
  // Releasing runs destructors of captured state, which may in turn call into the system.
  ++busy;
  for (size_t i = 0; i < graveyard.size(); ++i) Release(graveyard[i]);
  graveyard.clear();
  if (rootHoles) {
    size_t out = 0;
    for (std::uint32_t index : roots) {
      if (index == kNoTween) continue;
      At(index).activeSlot = static_cast<std::uint32_t>(out);
      roots[out++] = index;
    }
    roots.resize(out);
    rootHoles = false;
  }
  --busy;
}

bool TweenSystem::LinksAlive(const TweenRecord& r) const {
  return (r.owner.IsNull() || Object::Find(r.owner)) && (r.link.IsNull() || Object::Find(r.link));
}

// [SECTION] Frame update

void TweenSystem::OnTweens(float scaledDt, float unscaledDt) {
  Busy scope(*this);
  // Tweens created by call-backs during this update are past this count: they start next time.
  const size_t count = roots.size();
  for (size_t i = 0; i < count; ++i) {
    const std::uint32_t index = roots[i];
    if (index == kNoTween) continue;
    TweenRecord& r = At(index);
    if (r.state != TweenRecord::State::Active || !r.playing) continue;
    if (!LinksAlive(r)) {
      KillNow(index, false);
      continue;
    }
    try {
      Advance(index, r.ignoreTimeScale ? unscaledDt : scaledDt);
    } catch (const std::exception& e) {
      // A getter or setter that throws stops its own tween, not the frame.
      Log::Error(std::string("tween stopped by an exception: ") + e.what());
      KillNow(index, false);
    }
  }
}

bool TweenSystem::Advance(std::uint32_t index, double dt) {
  TweenRecord& r = At(index);
  const std::uint32_t generation = r.generation;
  const bool ok = r.kind == TweenKind::Sequence ? AdvanceSequence(index, dt, true, false)
                                                : Goto(index, r.elapsed + dt, true, false);
  if (!ok || !Alive(index, generation)) return false;
  if (r.finished) KillNow(index, true);
  return true;
}

bool TweenSystem::Invoke(std::uint32_t index, std::uint32_t generation, std::function<void()>& slot) {
  if (slot) {
    // Called from a local, so the call-back may replace itself (or be cleared) while it runs.
    // Moving a std::function never allocates.
    std::function<void()> f = std::move(slot);
    slot = nullptr;
    Invoke(f);
    if (!slot) slot = std::move(f);
  }
  return Alive(index, generation);
}

void TweenSystem::Invoke(const std::function<void()>& f) {
  if (!f) return;
  Busy scope(*this);
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween call-back threw: ") + e.what());
  } catch (...) {
    Log::Error("tween call-back threw an unknown exception");
  }
}

// [SECTION] Tweens and delayed calls

void TweenSystem::Startup(TweenRecord& r) {
  r.started = true;
  // Nothing of zero length may loop for ever: it would never end and never move.
  if (r.duration <= 0 && r.loops < 0) r.loops = 1;
  if (r.kind != TweenKind::Value) return;
  const TweenValue target = r.end;
  if (!r.hasFrom) {
    // Rotations read as a quaternion for the short way, as Euler angles otherwise.
    if (IsRotation(r.property) && r.shape == TweenShape::Slerp && r.relative) r.shape = TweenShape::To;
    Transform* t = nullptr;
    if (r.property != TweenProperty::Custom) {
      auto* o = static_cast<GameObject*>(Object::Find(r.owner));
      if (!o) return;
      t = o->transform();
    }
    switch (r.property) {
      case TweenProperty::Position: r.start = FromVec3(t->position()); break;
      case TweenProperty::LocalPosition: r.start = FromVec3(t->localPosition()); break;
      case TweenProperty::LocalScale: r.start = FromVec3(t->localScale()); break;
      case TweenProperty::Rotation:
      case TweenProperty::LocalRotation: {
        const Quat q = r.property == TweenProperty::Rotation ? t->rotation() : t->localRotation();
        if (r.shape == TweenShape::Slerp) {
          r.start = FromQuat(q);
          r.end = FromQuat(Quat::Euler(ToVec3(target)));
        } else {
          r.start = FromVec3(q.EulerAngles());
        }
        break;
      }
      case TweenProperty::Custom:
        switch (r.valueType) {
          case TweenValueType::Float:
            if (r.getFloat) r.start[0] = r.getFloat();
            break;
          case TweenValueType::Vec2:
            if (r.getVec2) { const Vec2 v = r.getVec2(); r.start = {{v.x, v.y, 0, 0}}; }
            break;
          case TweenValueType::Vec3:
            if (r.getVec3) r.start = FromVec3(r.getVec3());
            break;
          case TweenValueType::Color:
            if (r.getColor) { const Color c = r.getColor(); r.start = {{c.r, c.g, c.b, c.a}}; }
            break;
        }
        break;
    }
  }
  if (r.shape == TweenShape::To) {
    for (int i = 0; i < 4; ++i) {
      if (!(r.mask & (1u << i))) r.end[i] = r.start[i];
      else if (r.relative) r.end[i] = r.start[i] + target[i];
    }
  }
}

// Moves a tween or delayed call to `to` seconds since it began (delay included), writing its
// value, and with `fire` runs its call-backs. `finishCycle` ends an endless loop at the end of
// its current cycle (Complete). Returns false if the tween went away in a call-back.
bool TweenSystem::Goto(std::uint32_t index, double to, bool fire, bool finishCycle) {
  TweenRecord& r = At(index);
  const std::uint32_t generation = r.generation;
  const double from = std::max(r.elapsed, 0.0);
  r.elapsed = to;
  if (to < r.delay - kTimeEpsilon && !finishCycle) {
    // Still waiting; a restarting sequence can also rewind a started tween into its delay.
    if (r.started && r.kind == TweenKind::Value) Apply(r, 0);
    r.finished = false;
    return true;
  }
  if (!r.started) Startup(r);
  const double span = CycleSpan(r);
  const double duration = r.duration;
  const double pos = std::max(0.0, to - r.delay);
  const double prevPos = std::max(0.0, from - r.delay);
  const bool wasFinished = r.finished;
  int cycle;
  double inner;
  long long doneBefore, doneNow;
  auto cyclesAt = [&](double p) -> long long {
    if (duration <= 0) return 0;
    return static_cast<long long>(std::floor((p + kTimeEpsilon) / duration));
  };
  doneBefore = wasFinished ? std::max(r.loops, 1) : cyclesAt(prevPos);
  if (finishCycle && r.loops < 0) {
    cycle = static_cast<int>(cyclesAt(prevPos));
    inner = duration;
    r.finished = true;
    doneNow = cycle + 1;
  } else if (pos >= span - kTimeEpsilon) {
    cycle = std::max(r.loops, 1) - 1;
    inner = duration;
    r.finished = true;
    doneNow = std::max(r.loops, 1);
  } else {
    doneNow = cyclesAt(pos);
    cycle = static_cast<int>(doneNow);
    inner = std::max(0.0, pos - cycle * duration);
    r.finished = false;
  }
  if (r.kind == TweenKind::Value) {
    const bool forward = r.loopType == LoopType::Restart || cycle % 2 == 0;
    const float t = duration > 0 ? static_cast<float>(std::min(inner / duration, 1.0)) : 1.0f;
    Apply(r, forward ? t : 1 - t);
  }
  if (!fire) return true;
  if (r.kind == TweenKind::Value && !Invoke(index, generation, r.onUpdate)) return false;
  if (doneNow > doneBefore && r.onStepComplete && !Invoke(index, generation, r.onStepComplete)) return false;
  if (r.finished && !wasFinished && !Invoke(index, generation, r.onComplete)) return false;
  return true;
}

// [SECTION] Sequences

// Plays a sequence forward by `dt` seconds (or, with `toEnd`, to its end), one cycle at a time
// so that each cycle's tweens and call-backs run in order.
bool TweenSystem::AdvanceSequence(std::uint32_t index, double dt, bool fire, bool toEnd) {
  TweenRecord& r = At(index);
  const std::uint32_t generation = r.generation;
  if (toEnd) dt = kForever;
  if (!r.started) {
    const double rest = r.elapsed + dt - r.delay;
    if (rest < -kTimeEpsilon) {
      r.elapsed += dt;
      return true;
    }
    Startup(r);
    r.elapsed = r.delay;
    r.cycle = 0;
    r.inner = 0;
    BeginCycle(r, false);
    dt = std::max(rest, 0.0);
  }
  const double duration = r.duration;
  double remaining = dt;
  int cyclesThisUpdate = 0;
  for (;;) {
    const bool forward = r.loopType == LoopType::Restart || r.cycle % 2 == 0;
    bool cycleEnds = remaining >= duration - r.inner - kTimeEpsilon;
    if (cycleEnds) {
      if (remaining != kForever) remaining = std::max(0.0, remaining - (duration - r.inner));
      r.inner = duration;
    } else {
      r.inner += remaining;
      remaining = 0;
    }
    if (!ApplySequence(index, forward ? r.inner : duration - r.inner, forward, fire)) return false;
    if (!cycleEnds) break;
    ++r.cycle;
    if (fire && !Invoke(index, generation, r.onStepComplete)) return false;
    if ((r.loops >= 0 && r.cycle >= r.loops) || (toEnd && r.loops < 0)) {
      r.finished = true;
      break;
    }
    if (++cyclesThisUpdate >= kMaxCyclesPerUpdate) {
      if (toEnd) {
        // Straight to the last cycle, keeping its direction.
        r.cycle = std::max(r.cycle, r.loops - 1);
      } else if (duration > 0) {
        remaining = std::fmod(remaining, duration);
      } else {
        remaining = 0;
      }
    }
    r.inner = 0;
    BeginCycle(r, true);
    if (r.loopType == LoopType::Restart) {
      // Rewind: every tween that has played goes back to its start, the latest first, so the
      // earliest one's start value is what stays.
      for (size_t k = r.items.size(); k-- > 0;) {
        const std::uint32_t child = r.items[k].child;
        if (child == kNoTween || !At(child).started || !LinksAlive(At(child))) continue;
        Goto(child, 0, false, false);
      }
    }
    if (remaining <= 0 && duration > 0) break;
  }
  r.elapsed = r.delay + static_cast<double>(r.cycle) * duration + r.inner;
  if (fire && !Invoke(index, generation, r.onUpdate)) return false;
  if (r.finished && fire && !Invoke(index, generation, r.onComplete)) return false;
  return true;
}

void TweenSystem::BeginCycle(TweenRecord& seq, bool fromTurn) {
  const bool forward = seq.loopType == LoopType::Restart || seq.cycle % 2 == 0;
  for (SequenceItem& item : seq.items) {
    item.fired = false;
    // A yoyo turning round does not repeat the call-backs at the turning point.
    if (fromTurn && seq.loopType == LoopType::Yoyo && item.child == kNoTween)
      item.fired = forward ? item.at <= kTimeEpsilon : item.at >= seq.duration - kTimeEpsilon;
  }
}

// Puts the sequence's tweens where position `p` of the timeline says, and runs the call-backs
// passed on the way (in timeline order, reversed when playing backwards).
bool TweenSystem::ApplySequence(std::uint32_t index, double p, bool forward, bool fire) {
  TweenRecord& seq = At(index);
  const std::uint32_t generation = seq.generation;
  const size_t n = seq.items.size();
  for (size_t step = 0; step < n; ++step) {
    SequenceItem& item = seq.items[forward ? step : n - 1 - step];
    if (item.child == kNoTween) {
      if (item.fired || (forward ? item.at > p + kTimeEpsilon : item.at < p - kTimeEpsilon)) continue;
      item.fired = true;
      if (fire && !Invoke(index, generation, item.callback)) return false;
      continue;
    }
    TweenRecord& child = At(item.child);
    double local;
    if (p < item.at - kTimeEpsilon) {
      if (!child.started) continue;
      local = 0;
    } else {
      local = std::min(std::max(p - item.at, 0.0), ChildLength(child));
    }
    if (local == child.elapsed) continue;
    // A tween whose object is gone is skipped; the rest of the sequence plays on.
    if (!LinksAlive(child)) continue;
    Goto(item.child, local, fire, false);
    if (!Alive(index, generation)) return false;
  }
  return true;
}

// [SECTION] Reading and writing values

void TweenSystem::Apply(TweenRecord& r, float linear) {
  const float e = Easing::Evaluate(r.ease, linear);
  TweenValue out;
  switch (r.shape) {
    case TweenShape::To:
    case TweenShape::Slerp:
      for (int i = 0; i < 4; ++i) out[i] = r.start[i] + (r.end[i] - r.start[i]) * e;
      break;
    case TweenShape::Punch: {
      const TweenValue off = Vibration::Punch(r.end, r.channels, r.vibrato, r.elasticity, r.duration, e);
      for (int i = 0; i < 4; ++i) out[i] = r.start[i] + off[i];
      break;
    }
    case TweenShape::Shake: {
      const TweenValue off =
          Vibration::Shake(r.end, r.channels, r.vibrato, r.randomness, r.fadeOut, r.duration, r.seed, e);
      for (int i = 0; i < 4; ++i) out[i] = r.start[i] + off[i];
      break;
    }
  }
  // Channels of the target value that this tween leaves alone (axis tweens, fades, flat
  // shakes) are read back and kept, so other writers can change them meanwhile.
  int dims = 3;
  if (r.property == TweenProperty::Custom) {
    switch (r.valueType) {
      case TweenValueType::Float: dims = 1; break;
      case TweenValueType::Vec2: dims = 2; break;
      case TweenValueType::Vec3: dims = 3; break;
      case TweenValueType::Color: dims = 4; break;
    }
  }
  const unsigned all = (1u << dims) - 1;
  const bool partial = (r.mask & all) != all;
  auto merge = [&](TweenValue current) {
    for (int i = 0; i < 4; ++i)
      if (r.mask & (1u << i)) current[i] = out[i];
    return current;
  };

  if (r.property == TweenProperty::Custom) {
    switch (r.valueType) {
      case TweenValueType::Float:
        if (r.setFloat) r.setFloat(out[0]);
        break;
      case TweenValueType::Vec2:
        if (r.setVec2) {
          if (partial && r.getVec2) { const Vec2 v = r.getVec2(); out = merge({{v.x, v.y, 0, 0}}); }
          r.setVec2({out[0], out[1]});
        }
        break;
      case TweenValueType::Vec3:
        if (r.setVec3) {
          if (partial && r.getVec3) out = merge(FromVec3(r.getVec3()));
          r.setVec3(ToVec3(out));
        }
        break;
      case TweenValueType::Color:
        if (r.setColor) {
          if (partial && r.getColor) { const Color c = r.getColor(); out = merge({{c.r, c.g, c.b, c.a}}); }
          r.setColor({out[0], out[1], out[2], out[3]});
        }
        break;
    }
    return;
  }

  // A transform tween never writes into a destroyed object: it resolves its object each time.
  auto* o = static_cast<GameObject*>(Object::Find(r.owner));
  if (!o) return;
  Transform* t = o->transform();
  switch (r.property) {
    case TweenProperty::Position:
      t->SetPosition(ToVec3(partial ? merge(FromVec3(t->position())) : out));
      break;
    case TweenProperty::LocalPosition:
      t->SetLocalPosition(ToVec3(partial ? merge(FromVec3(t->localPosition())) : out));
      break;
    case TweenProperty::LocalScale:
      t->SetLocalScale(ToVec3(partial ? merge(FromVec3(t->localScale())) : out));
      break;
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation: {
      const Quat q = r.shape == TweenShape::Slerp ? SlerpUnclamped(ToQuat(r.start), ToQuat(r.end), e)
                                                  : Quat::Euler(ToVec3(out));
      if (r.property == TweenProperty::Rotation)
        t->SetRotation(q);
      else
        t->SetLocalRotation(q);
      break;
    }
    case TweenProperty::Custom: break;
  }
}

// [SECTION] Ending

void TweenSystem::CompleteNow(std::uint32_t index, bool withCallbacks) {
  TweenRecord& r = At(index);
  if (r.state != TweenRecord::State::Active || r.parent != kNoTween || r.completing) return;
  if (!LinksAlive(r)) {
    KillNow(index, false);
    return;
  }
  const std::uint32_t generation = r.generation;
  r.completing = true;
  const bool ok = r.kind == TweenKind::Sequence
                      ? AdvanceSequence(index, 0, withCallbacks, true)
                      : Goto(index, r.loops < 0 ? r.elapsed : r.delay + CycleSpan(r), withCallbacks, r.loops < 0);
  if (ok && Alive(index, generation)) KillNow(index, true);
}

void TweenSystem::KillNow(std::uint32_t index, bool notify) {
  TweenRecord& r = At(index);
  if (r.state != TweenRecord::State::Active) return;
  r.state = TweenRecord::State::Dead;
  if (++r.generation == 0) r.generation = 1;
  DetachFromRoots(r);
  --live;
  graveyard.push_back(index);
  // The sequence's tweens end with it.
  for (const SequenceItem& item : r.items)
    if (item.child != kNoTween) KillNow(item.child, notify);
  if (notify) Invoke(r.onKill);
}

// [SECTION] By target

template <typename Act>
int TweenSystem::ForEachActiveOn(const void* target, Act act) {
  Busy scope(*this);
  int n = 0;
  // Tweens started by a call-back land past this count and are left alone.
  const size_t count = roots.size();
  for (size_t i = 0; i < count; ++i) {
    const std::uint32_t index = roots[i];
    if (index == kNoTween) continue;
    TweenRecord& r = At(index);
    if (r.state != TweenRecord::State::Active || r.target != target) continue;
    ++n;
    act(index, r);
  }
  return n;
}

int TweenSystem::Kill(const void* target, bool complete) {
  if (complete) return Complete(target, true);
  return ForEachActiveOn(target, [this](std::uint32_t index, TweenRecord& r) { KillNow(index, LinksAlive(r)); });
}

int TweenSystem::Complete(const void* target, bool withCallbacks) {
  return ForEachActiveOn(target,
                         [this, withCallbacks](std::uint32_t index, TweenRecord&) { CompleteNow(index, withCallbacks); });
}

bool TweenSystem::IsTweening(const void* target) const {
  for (std::uint32_t index : roots) {
    if (index == kNoTween) continue;
    const TweenRecord& r = At(index);
    if (r.state == TweenRecord::State::Active && r.target == target) return true;
  }
  return false;
}

int TweenSystem::KillAll(bool complete) {
  Busy scope(*this);
  int n = 0;
  const size_t count = roots.size();
  for (size_t i = 0; i < count; ++i) {
    const std::uint32_t index = roots[i];
    if (index == kNoTween || At(index).state != TweenRecord::State::Active) continue;
    ++n;
    if (complete)
      CompleteNow(index, true);
    else
      KillNow(index, LinksAlive(At(index)));
  }
  return n;
}

}  // namespace quorb::platform
