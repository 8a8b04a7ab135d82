/*
 * Runs two clocks over the gum. Placements, counted by the base class, decide when Act spreads it,
 * while the timer in Update raises the heartbeat and reads that count to choose how many beats to
 * give. Both clocks share pulsedCount, which the base zeroes together with its counter.
 */
#include "bonuses/special/GrowingBallsController.h"

#include "bonuses/special/SpecialBall.h"
#include "bonuses/special/SpecialBallsCounter.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "pool/PoolManager.h"

namespace quorb {

platform::Event<GrowingBallsController> GrowingBallsController::OnPulse{"OnPulse"};

void GrowingBallsController::OnEnable() {
  PlacedShotsSpawner::OnEnable();
  stateChanged = GameManager::gameStateChanged.Subscribe([this](GameState, GameState next) {
    if (next == GameState::InGame) FillPool();
  });
  currPulseTime = 0;
}

void GrowingBallsController::OnDisable() {
  PlacedShotsSpawner::OnDisable();
  stateChanged.Unsubscribe();
}

void GrowingBallsController::FillPool() const {
  const GameManager* gm = GameManager::Instance;
  if (!gm || specialBallTemplate.empty()) return;
  // Only the shortfall is added: 60 balls in the level with 45 spare copies adds 15, and 60 or
  // more spare adds none.
  const int missing = gm->levelBallsCount() - Pool::PoolManager::SpareCount(specialBallTemplate);
  if (missing > 0) Pool::PoolManager::AddPoolEntry(specialBallTemplate, missing);
}

void GrowingBallsController::Update() {
  currPulseTime += platform::Time::deltaTime();
  // pulsedCount moves on even when no beat is raised, so each beat point is passed once per
  // period.
  if (currPulseTime >= 0 && pulsedCount == 0) {
    pulsedCount = 1;
    if (ballsPlacedCount() > 0) OnPulse.Raise();
  }
  if (currPulseTime >= SECOND_BEAT && pulsedCount == 1) {
    pulsedCount = 2;
    if (ballsPlacedCount() > 1) OnPulse.Raise();
  }
  // Without a counted placement the timer is held at zero, so the first beat comes with the first
  // update after the count rises.
  if (currPulseTime >= BEAT_PERIOD || ballsPlacedCount() <= 0) {
    pulsedCount = 0;
    currPulseTime = 0;
  }
}

void GrowingBallsController::Act() {
  candidates.clear();
  for (const SpecialBall* gum : spawnedballs) CandidateNeighbours(*gum, candidates);
  if (candidates.empty()) return;
  Ball* to = candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
  if (SpecialBall* made = SpawnSpecialBall(to, this)) SpecialBallsCounter::CountAppeared(made);
}

}  // namespace quorb
