/*
 * Repaints the plain balls in reach one by one, then updates the game manager's colours once,
 * after the last change.
 */
#include "bonuses/BallDetonateColorize.h"

#include "core/Ball.h"
#include "core/GameManager.h"

namespace quorb {

void BallDetonateColorize::OnBallDetonated(float, const BallConfig& config, platform::Transform*,
                                           platform::TrackSpline*) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  GatherInReach(false);
  for (Ball* b : plain) {
    // The ball's own bonus is carried over.
    const BallConfig& own = b->ballConfig();
    b->SetNewConfig(BallConfig{BallType::Common, config.ballColor, own.bonusType, own.specialBallType}, true);
  }
  gm->UpdateColors();
}

}  // namespace quorb
