#include "bonuses/BallDetonateBomb.h"

#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace quorb {

void BallDetonateBomb::BallsInReach(platform::Vec3 at, float radius, int layerMask,
                                    std::vector<platform::Collider*>& found, std::vector<Ball*>* special,
                                    std::vector<Ball*>& plain) {
  plain.clear();
  if (special) special->clear();
  const GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // The query gathers at most as many colliders as there are balls.
  found.resize(static_cast<std::size_t>(gm->GetTotalBallCount()));
  const int n = platform::Physics::OverlapSphere(at, radius, found, layerMask);
  for (int i = 0; i < n; ++i) {
    Ball* b = found[static_cast<std::size_t>(i)]->gameObject()->GetComponent<Ball>();
    // A ball still entering its track (or resting in the pool) is not in play.
    if (!b || b->position() <= 0 || !gm->TrackOf(b)) continue;
    const BallType type = b->ballConfig().ballType;
    if (type == BallType::Special && special) special->push_back(b);
    else if (type == BallType::Common) plain.push_back(b);
  }
}

void BallDetonateBomb::OnBallDetonated(float, const BallConfig&, platform::Transform*, platform::TrackSpline*) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  BallsInReach(transform()->position(), bombRadius, layerMask, found, &special, plain);
  for (Ball* b : special) b->TriggerSpecialBall(true, BallColor::Red);
  gm->RemoveBallsLine(plain, RemovalFlags::External);
}

}  // namespace quorb
