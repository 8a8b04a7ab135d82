/*
 * Takes special balls from the pool, hangs each on a chain ball and lists it in spawnedballs. The
 * spawn and removal hooks keep that list, and being in it is what makes a special ball this
 * controller's. The neighbour search is separate: it walks the chain of the special ball's track
 * and reads no controller state.
 */
#include "bonuses/special/SpecialBallsController.h"

#include <algorithm>

#include "bonuses/special/SpecialBall.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;

void SpecialBallsController::Awake() {
  // A level's first controller of a template fills the pool; later ones find it filled.
  if (!specialBallTemplate.empty() && Pool::PoolManager::SpareCount(specialBallTemplate) == 0)
    Pool::PoolManager::AddPoolEntry(specialBallTemplate, specialBallPoolCount);
}

void SpecialBallsController::OnDestroy() {
  // The level goes: its special balls stay with their chain balls until those are pooled, but
  // no longer report to this controller.
  spawnedballs.clear();
}

SpecialBall* SpecialBallsController::SpawnSpecialBall(Ball* ball, SpecialBallsController* owner) {
  if (!ball) return nullptr;
  platform::Transform* at = ball->transform();
  GameObject* o = Pool::PoolManager::GetObjectForType(specialBallTemplate, false, at->position(), at->rotation());
  SpecialBall* special = o ? o->GetComponent<SpecialBall>() : nullptr;
  if (!special) {
    // An object without the SpecialBall component goes straight back, so a failed spawn does not
    // use up a pooled copy.
    if (o) Pool::PoolManager::PoolObject(o);
    return nullptr;
  }
  // The parent is set first because the local values below are relative to it; they also clear
  // whatever place, turn or scale the pooled copy still had.
  o->transform()->SetParent(at, true);
  o->transform()->SetLocalPosition(Vec3::Zero());
  o->transform()->SetLocalRotation(Quat::Identity());
  o->transform()->SetLocalScale(Vec3::One());
  // Set-up comes before the hook, so an override of OnSpecialBallSpawned gets a special ball
  // already initialized for its owner.
  special->InitializeSpecialBall(owner);
  OnSpecialBallSpawned(special);
  return special;
}

void SpecialBallsController::OnSpecialBallSpawned(SpecialBall* special) { spawnedballs.push_back(special); }

void SpecialBallsController::OnSpecialBallRemoved(SpecialBall* special) { std::erase(spawnedballs, special); }

bool SpecialBallsController::BelongsToThisController(const SpecialBall* special) const {
  return std::find(spawnedballs.begin(), spawnedballs.end(), special) != spawnedballs.end();
}

void SpecialBallsController::CandidateNeighbours(const SpecialBall& special, std::vector<Ball*>& out) {
  const Ball* own = special.CurrBall;
  const GameManager* gm = GameManager::Instance;
  const Track* track = gm && own ? gm->TrackOf(own) : nullptr;
  if (!track) return;
  const std::vector<Ball*>& chain = track->ballsDictionaries;
  const auto it = std::find(chain.begin(), chain.end(), own);
  if (it == chain.end()) return;
  const int a = static_cast<int>(it - chain.begin());
  const Vec3 from = own->transform()->position();
  auto take = [&](int k) {
    // Either end of the chain is simply no candidate, so the calls below need no range checks.
    if (k < 0 || k >= static_cast<int>(chain.size())) return;
    Ball* b = chain[static_cast<size_t>(k)];
    if (b->ballConfig().ballType != BallType::Common || b->isBonusBall()) return;
    if ((b->transform()->position() - from).Magnitude() > NEIGHBOUR_DISTANCE) return;
    out.push_back(b);
  };
  take(a + 1);
  // Index 0 is the front: balls at 0, 1 and 2 get no neighbour ahead, while the ball at 3 may take
  // the one at 2.
  if (a >= FRONT_BALLS_KEPT) take(a - 1);
}

}  // namespace quorb
