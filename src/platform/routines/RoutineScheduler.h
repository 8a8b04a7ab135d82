#pragma once
#include <cstdint>
#include <vector>

#include "platform/routines/Routine.h"

namespace quorb::platform {

class Component;

// Owns every running routine frame and the four wait queues. Waiting costs nothing per frame:
// timed waits sit in min-heaps, frame waits in lists, and only the due ones are touched.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // The scheduler of the engine that is running now (waits park here).
  static RoutineScheduler* Current();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::uint32_t ActiveCount() const { return active; }

  // Frame loop entry points.
  void ResumeTimed(double gameTime, double realTime, std::uint64_t frame);
  void ResumeEndOfFrame(std::uint64_t frame);

  // Called by the waits from inside a running routine.
  void ParkGameTime(std::uint32_t slot, float seconds);
  void ParkRealTime(std::uint32_t slot, float seconds);
  void ParkNextFrame(std::uint32_t slot);
  void ParkEndOfFrame(std::uint32_t slot);

  // Clock the waits measure from; set by the frame loop before anything runs in a frame.
  void SetNow(double gameTime, double realTime, std::uint64_t frame) {
    nowGame = gameTime;
    nowReal = realTime;
    nowFrame = frame;
  }

 private:
  struct Slot {
    Routine::Handle frame = nullptr;
    Component* owner = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t prevOwned = 0, nextOwned = 0;  // the owner's list; also the free list
    std::uint16_t runDepth = 0;                   // > 0 while its step is on the stack
    bool stopRequested = false;
  };
  struct Timed {
    double wake;
    std::uint64_t seq;
    std::uint64_t parkedFrame;
    std::uint32_t slot, generation;
  };
  struct Parked {
    std::uint64_t parkedFrame;
    std::uint32_t slot, generation;
  };

  void Resume(std::uint32_t slot);
  void Release(std::uint32_t slot);
  void Link(std::uint32_t slot, Component& owner);
  void Unlink(std::uint32_t slot);
  void ResumeHeap(std::vector<Timed>& heap, double now, std::uint64_t frame);
  void PushTimed(std::vector<Timed>& heap, double wake, std::uint32_t slot);
  bool Valid(std::uint32_t slot, std::uint32_t generation) const {
    return slot < slots.size() && slots[slot].generation == generation && slots[slot].frame;
  }

  std::vector<Slot> slots;
  std::uint32_t firstFree = 0;
  std::uint32_t active = 0;
  std::uint64_t seq = 0;
  std::vector<Timed> gameHeap, realHeap, deferred;
  std::vector<Parked> nextFrame, nextFrameRunning, endOfFrame, endOfFrameRunning;
  double nowGame = 0, nowReal = 0;
  std::uint64_t nowFrame = 0;
  RoutineScheduler* previousCurrent = nullptr;
};

}  // namespace quorb::platform
