/*
 * Turns the game manager's placement event into calls to Act while the spawner is enabled.
 * Placements outside InGame change nothing, not even the pending skip.
 */
#include "bonuses/special/PlacedShotsSpawner.h"

#include "core/GameManager.h"

namespace quorb {

void PlacedShotsSpawner::OnEnable() {
  SpecialBallsSpawner::OnEnable();
  ballPlaced = GameManager::OnBallPlaced.Subscribe([this] { OnNewBallPlaced(); });
  _ballsPlacedCount = 0;
  pulsedCount = 0;
  shouldBeZero = false;
}

void PlacedShotsSpawner::OnDisable() {
  SpecialBallsSpawner::OnDisable();
  ballPlaced.Unsubscribe();
}

SpecialBall* PlacedShotsSpawner::SpawnSpecialBall(Ball* ball, SpecialBallsController* owner) {
  SpecialBall* made = SpecialBallsSpawner::SpawnSpecialBall(ball, owner);
  if (GameManager::Instance) GameManager::Instance->UpdateColors();
  return made;
}

void PlacedShotsSpawner::OnSpecialBallRemoved(SpecialBall* special) {
  shouldBeZero = true;
  _ballsPlacedCount = 0;
  pulsedCount = 0;
  SpecialBallsSpawner::OnSpecialBallRemoved(special);
}

void PlacedShotsSpawner::OnNewBallPlaced() {
  if (GameManager::currGameState() != GameState::InGame) return;
  // With placementsPerAction at 3, Act comes on the fourth placement after a removal: the first
  // only clears the flag and the next three count.
  if (shouldBeZero)
    shouldBeZero = false;
  else
    ++_ballsPlacedCount;
  if (_ballsPlacedCount < placementsPerAction) return;
  // The new round begins before Act runs, so whatever Act spawns or removes already meets a zeroed
  // counter.
  _ballsPlacedCount = 0;
  pulsedCount = 0;
  Act();
}

}  // namespace quorb
