#pragma once
// Timed routines: C++20 coroutines that belong to a component and resume on the frame thread.
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.5f};   // game time: stands still at time scale 0
//     co_await NextFrame{};
//   }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstddef>
#include <cstdint>

#include "platform/routines/FramePool.h"

namespace quorb::platform {

class RoutineScheduler;

// A weak, copyable reference to a started routine, as Handle<T> is to an object: it answers
// whether its routine still runs, and stopping a stale handle does nothing. There is no bool
// conversion on purpose: "was given a routine" and "its routine still runs" differ as soon as
// the routine ends, and only the second is worth asking.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  // False once the routine has finished (even inside the step that started it), been stopped
  // (even from its own step, which still runs to its end) or died with its component, and for a
  // handle that never had one. Asks the running scheduler by slot and generation.
  bool IsRunning() const;
  // Never given a routine, e.g. a start refused on an inactive object.
  bool IsNull() const { return slot == 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// The coroutine type. Move-only; does nothing until a component starts it.
class Routine {
 public:
  struct promise_type {
    std::uint32_t slot = 0;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) { FramePool::Free(p, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : frame(o.frame) { o.frame = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (frame) frame.destroy();
      frame = o.frame;
      o.frame = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  // Hands the frame over to the scheduler.
  Handle Release() {
    Handle h = frame;
    frame = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : frame(h) {}
  Handle frame = nullptr;
};

// [SECTION] Waits
// Resumes once this much game time has passed (at the first routine phase at or after it,
// never in the frame that started the wait).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// The same on real (unscaled) time: goes on at time scale 0.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase, after every Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes after this frame's render, once every component's frame step has run.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace quorb::platform
