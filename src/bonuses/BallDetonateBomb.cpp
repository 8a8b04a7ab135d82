/*
 * Gathers the balls in reach first, then sets off the special ones before the plain ones leave in
 * a single removal.
 */
#include "bonuses/BallDetonateBomb.h"

#include "core/Ball.h"
#include "core/GameManager.h"

namespace quorb {

void BallDetonateBomb::OnBallDetonated(float, const BallConfig&, platform::Transform*, platform::TrackSpline*) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  GatherInReach(true);
  for (Ball* b : special) b->TriggerSpecialBall(true, BallColor::Red);
  gm->RemoveBallsLine(plain, RemovalFlags::External);
}

}  // namespace quorb
