#include "progress/LifesManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "core/UpdateProvider.h"
#include "platform/log/Log.h"
#include "progress/GameDataStorageManager.h"
#include "progress/LocalWallClock.h"

namespace quorb {
namespace {

using platform::Log;
using platform::TimeSpan;

// A moment plus a duration that stops at the ends of the range: a stored moment comes from the
// save file and may be anything.
TimeSpan SaturatedSum(TimeSpan a, TimeSpan b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a.ticks, b.ticks, &sum)) return TimeSpan::FromTicks(sum);
  return TimeSpan::FromTicks(b.ticks > 0 ? std::numeric_limits<std::int64_t>::max()
                                         : std::numeric_limits<std::int64_t>::min());
}

}  // namespace

LifesManager::LifesManager() : LifesManager(LocalWallClock::Default()) {}

LifesManager::LifesManager(const WallClock& clock) : clock(&clock) {
  Instance = this;
  dataLoaded = GameDataStorageManager::OnDataLoaded.Subscribe([this] { OnDataLoaded(); });
  saveRegistration = GameDataStorageManager::AddSaveSource(*this);
  OnDataLoaded();
}

LifesManager::~LifesManager() {
  if (Instance == this) Instance = nullptr;
}

void LifesManager::SetLifesCount(std::int32_t value) {
  const std::int32_t old = lifesCount;
  if (value < old && old <= MAX_LIFES && _staticCooldown == TimeSpan::Zero()) {
    SetStaticCooldown(clock->Now());
  } else if (value >= MAX_LIFES) {
    SetStaticCooldown(TimeSpan::Zero());
  }
  lifesCount = std::max(value, 0);
  if (_initialized) GameDataStorageManager::Save();
  OnLifesCountUpdate.Raise(lifesCount);
}

void LifesManager::SetStaticCooldown(TimeSpan value) {
  _staticCooldown = value;
  if (_initialized) GameDataStorageManager::Save();
}

void LifesManager::AddLife(std::int32_t count) {
  const std::int64_t sum = static_cast<std::int64_t>(lifesCount) + count;
  SetLifesCount(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, MAX_LIFES)));
}

void LifesManager::RemoveLife() {
  if (clock->Now() > _staticLifesInfinityBeforeCooldown) SetLifesCount(lifesCount - 1);
}

void LifesManager::AddInfinityLifesForMinutes(std::int32_t minutes) {
  if (lifesCount < MAX_LIFES) SetLifesCount(MAX_LIFES);
  const TimeSpan length = TimeSpan::FromMinutes(minutes);
  Log::Info("[LifesManager] Unlimited lives for " + std::to_string(length.TotalHours()) + " hours");
  // A running period is extended. One that has ended (or none) starts from now: added to an end
  // long past, the minutes granted would be worth nothing.
  const TimeSpan now = clock->Now();
  const TimeSpan from = std::max(now, _staticLifesInfinityBeforeCooldown);
  _staticLifesInfinityBeforeCooldown = SaturatedSum(from, length);
  Log::Info("[LifesManager] Unlimited lives until hour " +
            std::to_string(_staticLifesInfinityBeforeCooldown.TotalHours()));
  GameDataStorageManager::Save();
}

void LifesManager::ResetInfinityLifes() {
  _staticLifesInfinityBeforeCooldown = TimeSpan::Zero();
  GameDataStorageManager::Save();
}

void LifesManager::CheckCoolDown() {
  const TimeSpan now = clock->Now();
  if (lifesCount < MAX_LIFES) {
    // Lives are missing but no countdown runs (a count that came down from above the maximum),
    // or the countdown's start is not a moment or lies ahead of the clock (set back): the
    // countdown starts from now, so nothing is handed out and the wait is one period at most.
    if (_staticCooldown <= TimeSpan::Zero() || _staticCooldown > now) {
      if (_staticCooldown > now)
        Log::Warning("[LifesManager] The clock is behind the life countdown's start; the countdown starts again");
      SetStaticCooldown(now);
    }
    const std::int64_t periods = (now - _staticCooldown).ticks / restoreTime.ticks;
    const std::int64_t restored = std::min<std::int64_t>(MAX_LIFES - lifesCount, periods);
    if (restored > 0) {
      SetLifesCount(lifesCount + static_cast<std::int32_t>(restored));
      // What is left of the elapsed time beyond the whole periods is dropped: the next life
      // takes a full period from now.
      if (lifesCount < MAX_LIFES) SetStaticCooldown(now);
    }
    _currCooldown = _staticCooldown == TimeSpan::Zero() ? TimeSpan::Zero() : restoreTime - (now - _staticCooldown);
  } else if (now < _staticLifesInfinityBeforeCooldown) {
    _currInfinityCooldown = _staticLifesInfinityBeforeCooldown - now;
  }
}

void LifesManager::OnDataLoaded() {
  _initialized = false;
  const GameProgressData& saved = GameDataStorageManager::LoadedGameProgressData;
  _staticCooldown = saved.lifesCooldown;
  _staticLifesInfinityBeforeCooldown = saved.lifesInfinityCooldown;
  const TimeSpan now = clock->Now();
  if (_staticLifesInfinityBeforeCooldown != TimeSpan::Zero() && now > _staticLifesInfinityBeforeCooldown)
    _staticLifesInfinityBeforeCooldown = TimeSpan::Zero();
  // Unlimited lives are granted by the minute; an end further ahead than any grant reaches is
  // no grant of the game's (a changed file) and ends now.
  if (_staticLifesInfinityBeforeCooldown > SaturatedSum(now, MAX_UNLIMITED_AHEAD)) {
    Log::Warning("[LifesManager] The saved end of unlimited lives lies further ahead than any grant reaches; it ends now");
    _staticLifesInfinityBeforeCooldown = TimeSpan::Zero();
  }
  SetLifesCount(saved.lifesCount);
  if (lifesCount < MAX_LIFES && _staticCooldown == TimeSpan::Zero()) {
    SetStaticCooldown(now);
  } else if (lifesCount >= MAX_LIFES && _staticCooldown != TimeSpan::Zero()) {
    SetStaticCooldown(TimeSpan::Zero());
  }
  // Lives that came back while the app was closed.
  CheckCoolDown();
  frameTick = UpdateProvider::OnUpdate.Subscribe([this] { OnUpdate(); });
  stateChanged = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState current) { OnGameStateChanged(previous, current); });
  _initialized = true;
}

void LifesManager::OnUpdate() {
  if (GameDataStorageManager::Initialized) CheckCoolDown();
}

void LifesManager::OnGameStateChanged(GameState, GameState current) {
  if (current == GameState::GameOver) RemoveLife();
}

void LifesManager::WriteSavedValues(GameProgressData& record) const {
  record.lifesCount = lifesCount;
  record.lifesCooldown = _staticCooldown;
  record.lifesInfinityCooldown = _staticLifesInfinityBeforeCooldown;
}

}  // namespace quorb
