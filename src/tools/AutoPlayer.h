#pragma once
// A built-in player for unattended runs. It aims and fires through the same pointer path as a
// person (press, drag, release on the touch surface) and swaps with the space key, choosing the
// shot that makes or grows a group of its ball's colour (a glowing bonus ball first), swapping
// to the next ball when that one does better, at a human pace. It uses the bonuses it holds through the HUD's buttons, as a
// person would: a rewind or a time pause when a chain nears its head, a bomb or a colour bomb
// into the densest stretch of a chain, a laser along the most balls, a repaint on a full field.
// When a chain reaches its head it buys the second chance if its gold reaches the price, and
// gives up otherwise.
#include <vector>

#include "core/BallColor.h"
#include "core/BonusType.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace quorb {

class Ball;
namespace platform {
class Collider;
class GameObject;
class UiSystem;
}

class AutoPlayer : public platform::Component {
 public:
  // Set by the composition root before the game scene is built: the scene then carries one.
  static bool enabledForRun;

  float shotPause = 0.35f;  // game seconds between shots; above the gun's 0.2 s limit
  float dangerShare = 0.82f;  // a chain head this far along its track calls for a rewind or a pause
  int blastWorthIt = 4;       // plain balls a bomb or colour bomb must reach to be used
  int beamWorthIt = 5;        // plain balls the laser must burn
  int repaintWorthIt = 16;    // plain balls on the field for a repaint
  int shots() const { return released; }

  void Update() override;

 private:
  struct Choice {
    platform::Vec3 aim{};   // on the play plane
    float score = -1;
  };
  enum class Step { Idle, Pressed, Dragged, ButtonPressed };

  bool AnswerOffer(platform::UiSystem& ui);
  // A shot in reach: where to aim, and the chain ball the shot would strike first.
  struct Candidate {
    platform::Vec3 aim{};
    const Ball* struck = nullptr;
  };
  // The shots in reach as the field stands, in the order Best looks at them. Both balls of the
  // gun are scored against the same casts.
  void CollectCandidates();
  Choice Best(BallColor color) const;
  float Score(const Ball* struck, BallColor color) const;
  // The best aim for the bonus loaded in the gun (a blast's reach or a beam's line).
  Choice BestForBonus(BonusType loaded) const;
  // The bonus worth pressing now, if any, and its button's place on the screen.
  bool BonusToUse(platform::Vec2& button) const;
  bool ButtonOf(BonusType type, platform::Vec2& at) const;
  // Balls a blast or a beam acts on: plain and special ones.
  static bool Blastable(const Ball& b);
  // Plain balls on the tracks within `radius` of `at`, and in the gun's beam along `direction`.
  static int PlainBallsNear(platform::Vec3 at, float radius);
  static int PlainBallsInBeam(platform::Vec3 origin, platform::Vec3 direction, float radius);
  // The shot's first struck ball for an aim, if it is a chain ball.
  const Ball* Struck(platform::Vec3 aim) const;
  // The shot the gun would fire when aimed at a point of the play plane: start and direction.
  bool FiringRay(platform::Vec3 aim, platform::Vec3& origin, platform::Vec3& direction) const;
  bool ScreenPoint(platform::Vec3 world, platform::Vec2& out) const;
  bool OnShootSurface(platform::Vec2 screen) const;
  void PressSwapKey(bool down);

  Step step = Step::Idle;
  platform::Vec2 target{};
  float nextShotTime = 0;
  int released = 0;
  std::vector<Candidate> candidates;  // refilled for each shot
  bool swapKeyDown = false;
  // Whether the last object found on top was the shoot surface: a shot search asks about many
  // points over the same few objects. Forgotten at each update, as objects may go in between.
  mutable const platform::GameObject* lastTop = nullptr;
  mutable bool lastTopShoots = false;
  // The same for the ball of the last collider a shot's cast struck.
  mutable const platform::Collider* lastStruck = nullptr;
  mutable const Ball* lastStruckBall = nullptr;
};

}  // namespace quorb
