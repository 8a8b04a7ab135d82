/*
 * Moves live charges by making a new one on a random neighbour first, then removing the old one
 * and marking the place it left.
 */
#include "bonuses/special/TeleportatingObjectController.h"

#include "bonuses/special/SpecialBall.h"
#include "bonuses/special/SpecialBallLook.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/random/Random.h"

namespace quorb {

void TeleportatingObjectController::Act() {
  moving.assign(spawnedballs.begin(), spawnedballs.end());
  for (SpecialBall* old : moving) {
    if (!old->IsAlive()) continue;
    candidates.clear();
    CandidateNeighbours(*old, candidates);
    if (candidates.empty()) continue;
    Ball* to = candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    SpawnSpecialBall(to, this);
    // The pose is read before the removal, because the effect must appear where the charge stood
    // while it was still on its ball.
    const platform::Vec3 at = old->transform()->position();
    const platform::Quat rotation = old->transform()->rotation();
    old->RemoveSpecialBallQuietly();
    SpecialBallLook::ShowEffect(teleportationTemplate, at, rotation);
    SpecialBallLook::Play(TELEPORT_SOUND);
  }
}

}  // namespace quorb
