#pragma once
// The star chest's counter: the stars of won levels fly into it one after another, up to
// STARS_TO_OPEN; a full chest can be opened and starts again from 0. A won level's stars set off
// when the player leaves its level-complete screen (for the next level or the menu); stars still
// on their way, and those of a won level not yet left, are booked at once when the level loads,
// the counter goes away, the app loses focus or quits, so leaving never loses one. The counter's
// value is saved (chestStarsCount) on every change.
#include <vector>

#include "core/GameState.h"
#include "platform/events/Event.h"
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

  // Raised with the counter's new value whenever it is stored.
  static inline platform::Event<StarChestController, int> onStarsCountChanged{"onStarsCountChanged"};
  // Raised when a star sets off towards the counter, with the seconds it will fly.
  static inline platform::Event<StarChestController, float> onStarSetOff{"onStarSetOff"};

  // Stars in the counter, 0…STARS_TO_OPEN.
  int lastValue() const { return _lastValue; }
  // Stores the value; once the counter has started, also saves it.
  void SetLastValue(int value);
  // Stars yet to set off, and stars in flight.
  int pendingStars() const { return _countForAddWithStars; }
  // Stars of the won level whose screen is still up, not yet sent off.
  int wonLevelStars() const { return _wonLevelStars; }
  int starsInFlight() const;
  bool CanOpen() const { return _lastValue >= STARS_TO_OPEN; }

  // The chest's button: opens a full chest (its rewards are granted at once) and empties it.
  void OpenStarsChest();
  // Sends `stars` stars into the counter, one after another.
  void UpdateCount(int stars);
  // Books at once every star on its way or yet to set off.
  void ForseEnd();
  // Whether the counter is on screen (the home screen shows it). While it is not, new stars wait
  // for it; hiding it books the stars on their way. With no screen behind it, it counts as shown.
  void SetCounterShown(bool shown);
  bool counterShown() const { return _counterShown; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  void OnGameStateChanged(GameState previous, GameState current);
  // The stars the won level in play brings the chest: its star count while it has a score, no
  // more than the chest still takes.
  int StarsOfWonLevel() const;
  platform::Routine StarRoutine();
  void InstantiateStar(int value);
  void WriteSavedValues(GameProgressData& record) const override;

  int _lastValue = 0;
  int _countForAddWithStars = 0;
  bool _initialized = false;
  bool _waitingForStart = false;
  bool _counterShown = true;
  int _wonLevelStars = 0;
  bool _wonLevelWaiting = false;  // a won level's screen is up; its stars are in _wonLevelStars
  platform::RoutineHandle mainRoutine;
  std::vector<platform::TweenHandle> flights;
  platform::Subscription stateChanged;
  platform::Subscription scoresUpdated;
  SaveRegistration saveRegistration;
};

}  // namespace quorb
