#pragma once
// Makes dark-energy balls in runs, and every SPAWN_ON_BALL_PLACED_COUNT counted placed shots
// makes each charge jump to a neighbouring plain ball (the old ball turns plain). The placement
// right after one of its charges goes away is not counted.
#include <string>
#include <vector>

#include "bonuses/special/SpecialBallsSpawner.h"
#include "platform/events/Subscription.h"

namespace quorb {

class TeleportatingObjectController : public SpecialBallsSpawner {
 public:
  static constexpr int SPAWN_ON_BALL_PLACED_COUNT = 2;
  static constexpr const char* TELEPORT_SOUND = "vfx_soul_added";

  std::string teleportationTemplate;  // pooled effect where a charge left

  int ballsPlacedCount() const { return _ballsPlacedCount; }

  void OnEnable() override;
  void OnDisable() override;
  SpecialBall* SpawnSpecialBall(Ball* ball, SpecialBallsController* owner) override;
  void OnSpecialBallRemoved(SpecialBall* special) override;

 private:
  void OnNewBallPlaced();
  void Teleport();

  int _ballsPlacedCount = 0;
  bool shouldBeZero = false;
  int pulsedCount = 0;
  std::vector<SpecialBall*> moving;  // reused: the copy of spawnedballs an action walks
  std::vector<Ball*> candidates;     // reused
  platform::Subscription ballPlaced;
};

}  // namespace quorb
