#pragma once
// A spawner whose special balls act every few counted placed shots: the gum spreads, the dark
// energy jumps. The placement right after one of its special balls goes away is not counted,
// and the counter starts again then. What the balls do is the kind's own (Act).
#include "bonuses/special/SpecialBallsSpawner.h"
#include "platform/events/Subscription.h"

namespace quorb {

class PlacedShotsSpawner : public SpecialBallsSpawner {
 public:
  int ballsPlacedCount() const { return _ballsPlacedCount; }

  void OnEnable() override;
  void OnDisable() override;
  // A new special ball changes the colours on the field.
  SpecialBall* SpawnSpecialBall(Ball* ball, SpecialBallsController* owner) override;
  void OnSpecialBallRemoved(SpecialBall* special) override;

 protected:
  explicit PlacedShotsSpawner(int placementsPerAction) : placementsPerAction(placementsPerAction) {}

  // Every `placementsPerAction` counted placements, after the counter went back to zero.
  virtual void Act() = 0;

  // Beats of the current counting round (the gum's heartbeat); zero again with the counter.
  int pulsedCount = 0;

 private:
  void OnNewBallPlaced();

  const int placementsPerAction;
  int _ballsPlacedCount = 0;
  bool shouldBeZero = false;
  platform::Subscription ballPlaced;
};

}  // namespace quorb
