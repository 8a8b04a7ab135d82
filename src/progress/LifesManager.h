#pragma once
// The player's lives: at most 5; a lost level costs one; one comes back every 30 minutes of
// wall-clock time while fewer than 5 are left (the clock keeps counting while the app is
// closed); a granted period of unlimited lives keeps them full and makes losing free. Every
// change is saved at once. One lives for the run, made after the saved record is loaded.
//
// Moments are read from an injectable wall clock. A clock set back before the running
// countdown's start would otherwise hold the next life back until the clock caught up again —
// days, for a clock set back by days. Instead the countdown then starts again from now: no life
// is handed out, and the wait is never longer than one full period.
#include <cstdint>

#include "core/GameState.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/storage/TimeSpan.h"
#include "progress/SaveRegistration.h"
#include "progress/SaveSource.h"
#include "progress/WallClock.h"

namespace quorb {

class LifesManager final : private SaveSource {
 public:
  static constexpr std::int32_t MAX_LIFES = 5;
  static constexpr std::int32_t REFILL_PRICE = 100;  // gold that fills the lives up to MAX_LIFES
  // A saved end of unlimited lives further ahead of the clock than this is refused.
  static constexpr platform::TimeSpan MAX_UNLIMITED_AHEAD = platform::TimeSpan::FromTicks(30 * platform::TimeSpan::TICKS_PER_DAY);
  // The time that restores one life.
  static constexpr platform::TimeSpan restoreTime{30 * platform::TimeSpan::TICKS_PER_MINUTE};

  // The live manager; nullptr while there is none.
  static inline LifesManager* Instance = nullptr;

  // Raised by every set of the count, with the new count.
  static inline platform::Event<LifesManager, std::int32_t> OnLifesCountUpdate{"OnLifesCountUpdate"};

  // Follows the record's OnDataLoaded and loads at once (the record is loaded by then);
  // registers the lives with the save. `clock` must outlive the manager.
  explicit LifesManager(const WallClock& clock);
  // On the device's own local clock.
  LifesManager();
  ~LifesManager();
  LifesManager(const LifesManager&) = delete;
  LifesManager& operator=(const LifesManager&) = delete;

  std::int32_t LifesCount() const { return lifesCount; }
  // A countdown starts when a life is lost while none runs, and stops once the lives are
  // full; the count never goes below 0. Saved once loaded; raises OnLifesCountUpdate.
  void SetLifesCount(std::int32_t value);
  // The moment at which the running countdown started; zero while none runs.
  platform::TimeSpan staticCooldown() const { return _staticCooldown; }
  void SetStaticCooldown(platform::TimeSpan value);
  // The moment until which lives are unlimited; zero when no period was granted.
  platform::TimeSpan staticLifesInfinityBeforeCooldown() const { return _staticLifesInfinityBeforeCooldown; }
  // Time left until the next life while lives are below 5 (zero while no countdown runs).
  platform::TimeSpan CurrCooldown() const { return _currCooldown; }
  // Unlimited time left, refreshed while lives are full and the period runs.
  platform::TimeSpan CurrInfinityCooldown() const { return _currInfinityCooldown; }
  bool initialized() const { return _initialized; }
  // The current moment on the clock the lives follow (displays compare the unlimited end with it).
  platform::TimeSpan Now() const { return clock->Now(); }

  // Adds `count` lives (or takes them, when negative), within 0…MAX_LIFES.
  void AddLife(std::int32_t count);
  // Takes one life, unless lives are unlimited now.
  void RemoveLife();
  // Fills the lives and grants (or extends) a period of unlimited lives.
  void AddInfinityLifesForMinutes(std::int32_t minutes);
  void ResetInfinityLifes();
  // Restores the lives due by now and refreshes the remaining times. Runs every frame;
  // writes the save only when something changes.
  void CheckCoolDown();

  void OnDataLoaded();
  void OnUpdate();
  // A lost level costs a life.
  void OnGameStateChanged(GameState previous, GameState current);

 private:
  void WriteSavedValues(GameProgressData& record) const override;

  const WallClock* clock;
  std::int32_t lifesCount = 0;
  platform::TimeSpan _staticCooldown;
  platform::TimeSpan _staticLifesInfinityBeforeCooldown;
  platform::TimeSpan _currCooldown;
  platform::TimeSpan _currInfinityCooldown;
  bool _initialized = false;
  platform::Subscription dataLoaded;
  platform::Subscription frameTick;
  platform::Subscription stateChanged;
  SaveRegistration saveRegistration;
};

}  // namespace quorb
