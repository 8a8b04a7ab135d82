#pragma once
// The tween system: owns every tween, delayed call and sequence and advances them once a
// frame, after LateUpdate. Game code uses the static Tween façade (platform/tween/Tween.h);
// this class is what the composition root creates, one per engine:
//
//   Engine engine;
//   TweenSystem tweens{engine};   // registers itself; destroy it before the engine
//
// Records are pooled in fixed chunks, so a steady stream of tweens allocates nothing per
// frame and a record never moves while a call-back runs. Tweens that die are only marked; their
// slot is recycled when no update or call-back is on the stack any more, which is what lets a
// call-back kill or complete any tween, its own included.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/tween/TweenHandle.h"

namespace quorb::platform {

class Engine;
class Object;
struct TweenRecord;

class TweenSystem final : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The tween system that game code talks to (the most recently created one that still lives).
  static TweenSystem* Current();

  // Game-time tweens advance by `scaledDt` (nothing at time scale 0), real-time ones by
  // `unscaledDt`. Tweens created during this call start on the next one.
  void OnTweens(float scaledDt, float unscaledDt) override;

  // [SECTION] By target (tweens nested in sequences are left to their sequence)
  // Returns how many tweens it stopped.
  int Kill(const void* target, bool complete = false);
  int Complete(const void* target, bool withCallbacks);
  bool IsTweening(const void* target) const;
  // Stops everything; with `complete`, everything is completed with its call-backs.
  int KillAll(bool complete = false);

  // [SECTION] Counts (tests, benchmarks)
  // Tweens, delayed calls and sequences alive, nested ones included.
  std::uint32_t ActiveCount() const { return live; }
  // Records ever made; grows only when more tweens live at once than ever before.
  std::uint32_t PoolSize() const { return capacity; }

 private:
  friend class TweenHandle;
  friend class SequenceHandle;
  friend class Tween;

  // Runs `act(index, record)` on every active top-level tween of `target`; returns how many.
  template <typename Act>
  int ForEachActiveOn(const void* target, Act act);

  // Holds the system "busy" while an update, an operation or a call-back runs; dead records
  // are recycled only when the outermost one ends, so nothing on the stack loses its record.
  class Busy {
   public:
    explicit Busy(TweenSystem& s) : system(s) { ++system.busy; }
    ~Busy() {
      if (--system.busy == 0) system.Flush();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenSystem& system;
  };

  // [SECTION] Records
  TweenRecord& At(std::uint32_t index) const;
  TweenRecord* Find(const TweenHandle& h) const;
  std::uint32_t Allocate();
  TweenHandle HandleOf(std::uint32_t index) const;
  void Grow();
  void Release(std::uint32_t index);
  void Flush();
  bool Alive(std::uint32_t index, std::uint32_t generation) const;
  bool LinksAlive(const TweenRecord& r) const;
  void DetachFromRoots(TweenRecord& r);

  // [SECTION] Playing
  bool Advance(std::uint32_t index, double dt);
  bool Goto(std::uint32_t index, double to, bool fire, bool finishCycle);
  bool AdvanceSequence(std::uint32_t index, double dt, bool fire, bool toEnd);
  bool ApplySequence(std::uint32_t index, double p, bool forward, bool fire);
  void BeginCycle(TweenRecord& seq, bool fromRestart);
  void Startup(TweenRecord& r);
  void Apply(TweenRecord& r, float linear);
  bool Invoke(std::uint32_t index, std::uint32_t generation, std::function<void()>& slot);
  void Invoke(const std::function<void()>& f);

  // [SECTION] Ending
  void CompleteNow(std::uint32_t index, bool withCallbacks);
  void KillNow(std::uint32_t index, bool notify);

  static constexpr std::uint32_t kChunk = 128;
  Engine* engine;
  std::uint32_t serial;
  std::vector<std::unique_ptr<TweenRecord[]>> chunks;
  std::uint32_t capacity = 0;
  std::uint32_t firstFree;
  std::uint32_t live = 0;
  std::vector<std::uint32_t> roots;      // root tweens in creation order (holes: kNoTween)
  bool rootHoles = false;
  std::vector<std::uint32_t> graveyard;  // dead, waiting to be recycled
  int busy = 0;
  std::uint32_t seedState = 0x2545F491u;
  TweenSystem* previous = nullptr;
};

}  // namespace quorb::platform
