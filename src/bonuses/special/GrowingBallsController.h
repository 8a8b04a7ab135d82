#pragma once
// Makes gum balls in runs and grows them: every SPAWN_ON_BALL_PLACED_COUNT counted placed shots
// one neighbouring plain ball of one of its gum balls becomes gum too. Its heartbeat makes all
// gum balls beat once a second after one counted placement and twice after two, warning that
// the next one spreads the gum.
#include <vector>

#include "bonuses/special/PlacedShotsSpawner.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace quorb {

class GrowingBallsController : public PlacedShotsSpawner {
 public:
  GrowingBallsController() : PlacedShotsSpawner(SPAWN_ON_BALL_PLACED_COUNT) {}

  static constexpr int SPAWN_ON_BALL_PLACED_COUNT = 3;
  static constexpr float SECOND_BEAT = 0.35f;  // seconds into the heartbeat
  static constexpr float BEAT_PERIOD = 1.0f;   // seconds

  // One beat of every gum ball of every growing controller.
  static platform::Event<GrowingBallsController> OnPulse;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Spreads the gum to one neighbouring plain ball.
  void Act() override;
  // Gum may spread over a whole chain: the pool holds a gum ball for every ball of the level
  // from the start of play, so spreading never builds one mid-play (and a level that spreads
  // further than the last one does not grow the pool).
  void FillPool() const;

  float currPulseTime = 0;  // seconds
  std::vector<Ball*> candidates;  // reused
  platform::Subscription stateChanged;
};

}  // namespace quorb
