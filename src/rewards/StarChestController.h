#pragma once
// The star chest's counter: the stars of won levels fly into it one after another, up to
// STARS_TO_OPEN; a full chest can be opened and starts again from 0. Stars still on their way
// are booked at once when the level loads, the counter goes away, the app loses focus or quits,
// so leaving never loses one. The counter's value is saved (chestStarsCount) on every change.
#include <vector>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "progress/SaveRegistration.h"
#include "progress/SaveSource.h"

namespace quorb {

class StarChestController : public platform::Component, private SaveSource {
 public:
  static constexpr int STARS_TO_OPEN = 20;
  static constexpr float STAR_INTERVAL = 0.5f;    // seconds between two stars setting off
  static constexpr float STAR_FLIGHT_MIN = 1.0f;  // seconds a star flies
  static constexpr float STAR_FLIGHT_MAX = 1.5f;

  // The live counter; nullptr while there is none.
  static inline StarChestController* Instance = nullptr;

  // Stars in the counter, 0…STARS_TO_OPEN.
  int lastValue() const { return _lastValue; }
  // Stores the value; once the counter has started, also saves it.
  void SetLastValue(int value);
  // Stars yet to set off, and stars in flight.
  int pendingStars() const { return _countForAddWithStars; }
  int starsInFlight() const;
  bool CanOpen() const { return _lastValue >= STARS_TO_OPEN; }

  // The chest's button: opens a full chest (its rewards are granted at once) and empties it.
  void OpenStarsChest();
  // Sends `stars` stars into the counter, one after another.
  void UpdateCount(int stars);
  // Books at once every star on its way or yet to set off.
  void ForseEnd();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  void OnGameStateChanged(GameState previous, GameState current);
  platform::Routine StarRoutine();
  void InstantiateStar(int value);
  void WriteSavedValues(GameProgressData& record) const override;

  int _lastValue = 0;
  int _countForAddWithStars = 0;
  bool _initialized = false;
  bool _waitingForStart = false;
  platform::RoutineHandle mainRoutine;
  std::vector<platform::TweenHandle> flights;
  platform::Subscription stateChanged;
  SaveRegistration saveRegistration;
};

}  // namespace quorb
