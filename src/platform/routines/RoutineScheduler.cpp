/*
 * Steps coroutine frames and keeps track of what each one waits for. Start takes over a frame,
 * links it to its component and runs its first step at once; each co_await then parks the slot in
 * a queue, and ResumeTimed or ResumeEndOfFrame steps it again when due. Every step goes through
 * Resume, which releases the frame once it is finished or asked to stop. Slots are reused, and
 * their generation tells stale queue entries and handles from live ones, so stopping never
 * searches a queue. The clock must be set before routines run in a frame, because waits measure
 * from it.
 */
#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

RoutineScheduler* gCurrent = nullptr;

// Min-heap on wake time, ties in the order the waits began.
bool Later(const auto& a, const auto& b) { return a.wake > b.wake || (a.wake == b.wake && a.seq > b.seq); }

}  // namespace

// Rethrows the active exception to learn its type. As nothing escapes, the coroutine goes on to
// its final suspend, where Resume sees it done and releases it.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
}

// The slot comes from the promise, where Start puts it before the first step.
void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineScheduler::Current()->ParkGameTime(h.promise().slot, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  RoutineScheduler::Current()->ParkRealTime(h.promise().slot, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { RoutineScheduler::Current()->ParkNextFrame(h.promise().slot); }
void EndOfFrame::await_suspend(Routine::Handle h) const { RoutineScheduler::Current()->ParkEndOfFrame(h.promise().slot); }

// Slot 0 is a placeholder that never holds a frame, so 0 can mean "none" in handles, owner lists
// and the free list.
RoutineScheduler::RoutineScheduler() : slots(1), previousCurrent(gCurrent) {
  gCurrent = this;
  constexpr size_t kReserve = 1024;
  slots.reserve(kReserve);
  gameHeap.reserve(kReserve);
  realHeap.reserve(kReserve);
  deferred.reserve(kReserve);
  nextFrame.reserve(kReserve);
  nextFrameRunning.reserve(kReserve);
  endOfFrame.reserve(kReserve);
  endOfFrameRunning.reserve(kReserve);
}

RoutineScheduler::~RoutineScheduler() {
  // Runs before gCurrent is put back, so destructors of a routine's locals can still reach this
  // scheduler.
  for (std::uint32_t i = 1; i < slots.size(); ++i)
    if (slots[i].frame) slots[i].frame.destroy();
  if (gCurrent == this) gCurrent = previousCurrent;
}

RoutineScheduler* RoutineScheduler::Current() { return gCurrent; }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle frame = routine.Release();
  // An empty or moved-from Routine has no frame and yields a null handle.
  if (!frame) return {};
  std::uint32_t slot;
  if (firstFree) {
    slot = firstFree;
    firstFree = slots[slot].nextOwned;
  } else {
    slot = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& s = slots[slot];
  s.frame = frame;
  s.stopRequested = false;
  s.runDepth = 0;
  frame.promise().slot = slot;
  Link(slot, owner);
  ++active;
  // Copied now because the step may grow `slots` and leave s dangling. If the routine ends in that
  // step, the slot's generation goes from 1 to 2, say, and the returned handle is already stale.
  const RoutineHandle handle{slot, s.generation};
  // The handle exists before the first step, so that step may already stop its own routine.
  Resume(slot);
  return handle;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
  const std::uint32_t generation = slots[slot].generation;
  Routine::Handle frame = slots[slot].frame;
  ++slots[slot].runDepth;
  frame.resume();
  // `slots` may have grown during the step: index again.
  Slot& s = slots[slot];
  // A changed generation means the slot was released during the step. The frame may be gone, so
  // this test has to come before done().
  if (s.generation != generation) return;
  --s.runDepth;
  if (frame.done() || s.stopRequested) Release(slot);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!Valid(handle.slot, handle.generation)) return;
  Slot& s = slots[handle.slot];
  // A frame whose step is on the stack cannot be destroyed now; it goes when that step ends.
  if (s.runDepth > 0) {
    s.stopRequested = true;
    return;
  }
  Release(handle.slot);
}

void RoutineScheduler::StopAll(Component& owner) {
  std::uint32_t slot = owner.routineHead;
  while (slot) {
    // Read before Stop, because Release reuses nextOwned as the free-list link.
    const std::uint32_t next = slots[slot].nextOwned;
    Stop({slot, slots[slot].generation});
    slot = next;
  }
}

bool RoutineHandle::IsRunning() const {
  if (slot == 0) return false;
  const RoutineScheduler* scheduler = RoutineScheduler::Current();
  return scheduler && scheduler->IsRunning(*this);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return Valid(handle.slot, handle.generation) && !slots[handle.slot].stopRequested;
}

void RoutineScheduler::Release(std::uint32_t slot) {
  Slot& s = slots[slot];
  // Kept in a local because the slot is given up before the frame is destroyed; a routine started
  // by a destructor may take this very slot.
  Routine::Handle frame = s.frame;
  Unlink(slot);
  s.frame = nullptr;
  s.stopRequested = false;
  s.runDepth = 0;
  // This makes old handles and queued waits for the slot invalid. A wrap from 4294967295 skips 0,
  // the generation of a default handle.
  if (++s.generation == 0) s.generation = 1;
  s.nextOwned = firstFree;
  firstFree = slot;
  --active;
  // Destroying the frame runs the locals' destructors, which may start or stop routines.
  frame.destroy();
}

void RoutineScheduler::Link(std::uint32_t slot, Component& owner) {
  Slot& s = slots[slot];
  s.owner = &owner;
  s.prevOwned = 0;
  s.nextOwned = owner.routineHead;
  if (owner.routineHead) slots[owner.routineHead].prevOwned = slot;
  owner.routineHead = slot;
}

void RoutineScheduler::Unlink(std::uint32_t slot) {
  Slot& s = slots[slot];
  if (!s.owner) return;
  // No predecessor means this slot is the head, so the owner's own link has to move.
  if (s.prevOwned)
    slots[s.prevOwned].nextOwned = s.nextOwned;
  else
    s.owner->routineHead = s.nextOwned;
  if (s.nextOwned) slots[s.nextOwned].prevOwned = s.prevOwned;
  s.owner = nullptr;
  s.prevOwned = s.nextOwned = 0;
}

void RoutineScheduler::PushTimed(std::vector<Timed>& heap, double wake, std::uint32_t slot) {
  heap.push_back({wake, ++seq, nowFrame, slot, slots[slot].generation});
  std::push_heap(heap.begin(), heap.end(), Later<Timed, Timed>);
}

// Measured from the current frame's time, not from the previous wake: a routine due at 10.5 but
// resumed at 10.52 that waits 0.5 again wakes at 11.02.
void RoutineScheduler::ParkGameTime(std::uint32_t slot, float seconds) { PushTimed(gameHeap, nowGame + seconds, slot); }
void RoutineScheduler::ParkRealTime(std::uint32_t slot, float seconds) { PushTimed(realHeap, nowReal + seconds, slot); }
void RoutineScheduler::ParkNextFrame(std::uint32_t slot) {
  nextFrame.push_back({nowFrame, slot, slots[slot].generation});
}
void RoutineScheduler::ParkEndOfFrame(std::uint32_t slot) {
  endOfFrame.push_back({nowFrame, slot, slots[slot].generation});
}

void RoutineScheduler::ResumeHeap(std::vector<Timed>& heap, double now, std::uint64_t frame) {
  deferred.clear();
  while (!heap.empty() && heap.front().wake <= now) {
    std::pop_heap(heap.begin(), heap.end(), Later<Timed, Timed>);
    // Copied out before the pop, since Resume may push new waits onto this same heap.
    const Timed t = heap.back();
    heap.pop_back();
    // Waits of stopped routines stay in the heap until due and are dropped here.
    if (!Valid(t.slot, t.generation)) continue;
    // A wait begun in this very frame (even of zero seconds) resumes next frame at the earliest.
    if (t.parkedFrame >= frame) {
      // Set aside until the loop ends; pushed straight back, it would still be due and come up
      // again without end.
      deferred.push_back(t);
      continue;
    }
    Resume(t.slot);
  }
  for (const Timed& t : deferred) {
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), Later<Timed, Timed>);
  }
}

// The clock is set first so that waits begun by the resumed routines measure from this frame. The
// frame number must grow from call to call: a wait parked in frame 7 resumes in 8, but not in
// another call for 7.
void RoutineScheduler::ResumeTimed(double gameTime, double realTime, std::uint64_t frame) {
  SetNow(gameTime, realTime, frame);
  ResumeHeap(gameHeap, gameTime, frame);
  ResumeHeap(realHeap, realTime, frame);
  // Waits begun while this list runs land in the fresh one; waits begun earlier in this frame
  // (in Update, say) are put back for the next frame.
  nextFrameRunning.swap(nextFrame);
  for (const Parked& p : nextFrameRunning) {
    if (!Valid(p.slot, p.generation)) continue;
    if (p.parkedFrame >= frame)
      nextFrame.push_back(p);
    else
      Resume(p.slot);
  }
  nextFrameRunning.clear();
}

void RoutineScheduler::ResumeEndOfFrame(std::uint64_t frame) {
  nowFrame = frame;
  // No parked-frame test here: a wait begun earlier in this frame is due now. One begun while the
  // list runs goes into the swapped-in list and stays for the next call.
  endOfFrameRunning.swap(endOfFrame);
  for (const Parked& p : endOfFrameRunning)
    if (Valid(p.slot, p.generation)) Resume(p.slot);
  endOfFrameRunning.clear();
}

}  // namespace quorb::platform
