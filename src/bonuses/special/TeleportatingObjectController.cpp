#include "bonuses/special/TeleportatingObjectController.h"

#include "bonuses/special/SpecialBall.h"
#include "bonuses/special/SpecialBallLook.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/random/Random.h"

namespace quorb {

void TeleportatingObjectController::OnEnable() {
  SpecialBallsSpawner::OnEnable();
  ballPlaced = GameManager::OnBallPlaced.Subscribe([this] { OnNewBallPlaced(); });
  _ballsPlacedCount = 0;
  pulsedCount = 0;
  shouldBeZero = false;
}

void TeleportatingObjectController::OnDisable() {
  SpecialBallsSpawner::OnDisable();
  ballPlaced.Unsubscribe();
}

SpecialBall* TeleportatingObjectController::SpawnSpecialBall(Ball* ball, SpecialBallsController* owner) {
  SpecialBall* made = SpecialBallsSpawner::SpawnSpecialBall(ball, owner);
  if (GameManager::Instance) GameManager::Instance->UpdateColors();
  return made;
}

void TeleportatingObjectController::OnSpecialBallRemoved(SpecialBall* special) {
  shouldBeZero = true;
  _ballsPlacedCount = 0;
  pulsedCount = 0;
  SpecialBallsSpawner::OnSpecialBallRemoved(special);
}

void TeleportatingObjectController::OnNewBallPlaced() {
  if (GameManager::currGameState() != GameState::InGame) return;
  if (shouldBeZero)
    shouldBeZero = false;
  else
    ++_ballsPlacedCount;
  if (_ballsPlacedCount < SPAWN_ON_BALL_PLACED_COUNT) return;
  _ballsPlacedCount = 0;
  pulsedCount = 0;
  Teleport();
}

void TeleportatingObjectController::Teleport() {
  moving.assign(spawnedballs.begin(), spawnedballs.end());
  for (SpecialBall* old : moving) {
    if (!old->IsAlive()) continue;
    candidates.clear();
    CandidateNeighbours(*old, candidates);
    if (candidates.empty()) continue;
    Ball* to = candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    SpawnSpecialBall(to, this);
    const platform::Vec3 at = old->transform()->position();
    const platform::Quat rotation = old->transform()->rotation();
    old->RemoveSpecialBallQuietly();
    SpecialBallLook::ShowEffect(teleportationTemplate, at, rotation);
    SpecialBallLook::Play(TELEPORT_SOUND);
  }
}

}  // namespace quorb
