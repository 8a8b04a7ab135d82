#include "bonuses/BallDetonateColorize.h"

#include "bonuses/BallDetonateBomb.h"
#include "core/Ball.h"
#include "core/GameManager.h"

namespace quorb {

void BallDetonateColorize::OnBallDetonated(float, const BallConfig& config, platform::Transform*,
                                           platform::TrackSpline*) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  BallDetonateBomb::BallsInReach(transform()->position(), bombRadius, layerMask, found, nullptr, plain);
  for (Ball* b : plain) {
    const BallConfig& own = b->ballConfig();
    b->SetNewConfig(BallConfig{BallType::Common, config.ballColor, own.bonusType, own.specialBallType}, true);
  }
  gm->UpdateColors();
}

}  // namespace quorb
