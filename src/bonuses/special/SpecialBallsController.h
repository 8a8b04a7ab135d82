#pragma once
// Makes special balls of one template on chain balls and keeps those still alive. Level
// templates place controllers; the spawner and the kinds' controllers derive from it.
#include <string>
#include <vector>

#include "core/SpecialBallType.h"
#include "platform/scene/Component.h"

namespace quorb {

class Ball;
class SpecialBall;

class SpecialBallsController : public platform::Component {
 public:
  // A ball further than this from a special ball's chain ball is no neighbour of it.
  static constexpr float NEIGHBOUR_DISTANCE = 1.2f;  // world units
  // A special ball among this many front balls of a chain never spreads or jumps forward.
  static constexpr int FRONT_BALLS_KEPT = 3;

  std::string specialBallTemplate;  // the pooled special-ball template this controller makes
  int specialBallPoolCount = 10;    // copies made ready when the controller first stands
  std::vector<SpecialBall*> spawnedballs;  // alive, in creation order

  void Awake() override;
  void OnDestroy() override;

  // Takes a special ball from the pool onto `ball` and sets it up for `owner`.
  virtual SpecialBall* SpawnSpecialBall(Ball* ball, SpecialBallsController* owner);
  virtual void OnSpecialBallSpawned(SpecialBall* special);
  virtual void OnSpecialBallRemoved(SpecialBall* special);
  bool BelongsToThisController(const SpecialBall* special) const;

  // The neighbours a special ball may spread or jump to: the ball behind it, and the ball in
  // front when it is not among the chain's front balls; each Common, not a bonus ball, and
  // within NEIGHBOUR_DISTANCE. Appended to `out`, the ball behind first.
  static void CandidateNeighbours(const SpecialBall& special, std::vector<Ball*>& out);
};

}  // namespace quorb
