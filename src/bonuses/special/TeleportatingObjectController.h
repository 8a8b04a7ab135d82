#pragma once
// Makes dark-energy balls in runs, and every SPAWN_ON_BALL_PLACED_COUNT counted placed shots
// makes each charge jump to a neighbouring plain ball (the old ball turns plain). The placement
// right after one of its charges goes away is not counted.
#include <string>
#include <vector>

#include "bonuses/special/PlacedShotsSpawner.h"

namespace quorb {

class TeleportatingObjectController : public PlacedShotsSpawner {
 public:
  TeleportatingObjectController() : PlacedShotsSpawner(SPAWN_ON_BALL_PLACED_COUNT) {}

  static constexpr int SPAWN_ON_BALL_PLACED_COUNT = 2;
  static constexpr const char* TELEPORT_SOUND = "vfx_soul_added";

  std::string teleportationTemplate;  // pooled effect where a charge left

 private:
  // Every charge jumps to a neighbouring plain ball.
  void Act() override;

  std::vector<SpecialBall*> moving;  // reused: the copy of spawnedballs an action walks
  std::vector<Ball*> candidates;     // reused
};

}  // namespace quorb
