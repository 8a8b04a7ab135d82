#include "bonuses/BallDetonateInReach.h"

#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace quorb {

void BallDetonateInReach::GatherInReach(bool withSpecial) {
  plain.clear();
  special.clear();
  const GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // The query gathers at most as many colliders as there are balls.
  found.resize(static_cast<std::size_t>(gm->GetTotalBallCount()));
  const int n = platform::Physics::OverlapSphere(transform()->position(), bombRadius, found, layerMask);
  for (int i = 0; i < n; ++i) {
    Ball* b = found[static_cast<std::size_t>(i)]->gameObject()->GetComponent<Ball>();
    // A ball still entering its track (or resting in the pool) is not in play.
    if (!b || b->position() <= 0 || !gm->TrackOf(b)) continue;
    const BallType type = b->ballConfig().ballType;
    if (type == BallType::Special && withSpecial) special.push_back(b);
    else if (type == BallType::Common) plain.push_back(b);
  }
}

}  // namespace quorb
