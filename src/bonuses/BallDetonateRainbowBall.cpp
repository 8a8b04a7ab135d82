/*
 * Passes the hit unchanged to the game manager for insertion, and does nothing when there is no
 * manager.
 */
#include "bonuses/BallDetonateRainbowBall.h"

#include "core/GameManager.h"

namespace quorb {

void BallDetonateRainbowBall::OnBallDetonated(float distance, const BallConfig& config, platform::Transform* visual,
                                              platform::TrackSpline* track) {
  if (GameManager::Instance) GameManager::Instance->AddBall(distance, config, visual, track);
}

}  // namespace quorb
