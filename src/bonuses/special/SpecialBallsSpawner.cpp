/*
 * Splits the special-ball total into run lengths on waking, then listens to every ball the game
 * spawns. Once the spawn progress passes the next run's mark, a plain ball opens a run on its
 * track, and the plain balls that follow there are made special until the run's length is used up.
 * Awake must come before OnEnable, which works out the marks from the run count that Awake may
 * have replaced.
 */
#include "bonuses/special/SpecialBallsSpawner.h"

#include <algorithm>

#include "bonuses/special/SpecialBallsCounter.h"
#include "bonuses/special/SpecialBall.h"
#include "core/Ball.h"
#include "core/GameManager.h"
#include "core/SpecialBallsPlacement.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

namespace quorb {

std::vector<int> SpecialBallsSpawner::Chunk(int arrayLength, int chunksCount) {
  std::vector<int> out;
  if (chunksCount <= 0 || arrayLength < chunksCount || arrayLength > chunksCount * MAX_PART_LENGTH) return out;
  out.reserve(static_cast<size_t>(chunksCount));
  int sum = 0;
  // For 10 balls in 3 runs the first length may be 1 to 5. After a 1, the second must be 4 or 5,
  // since the last can take only 5 of the remaining 9; after a 4, the last is exactly 5.
  for (int i = 0; i < chunksCount; ++i) {
    const int k = chunksCount - i - 1;  // positions left after this one
    // The lengths that keep the rest splittable over k positions (for the last: nothing left).
    const int low = std::max(1, arrayLength - sum - MAX_PART_LENGTH * k);
    const int high = std::min(MAX_PART_LENGTH, arrayLength - sum - k);
    // Drawing from 1 … 5 until the draw fits is drawing uniformly between the two.
    int a;
    // The check at the top keeps low at or below high in every round, so a fitting draw exists and
    // the loop can end.
    do {
      a = platform::Random::Range(1, MAX_PART_LENGTH + 1);
    } while (a < low || a > high);
    out.push_back(a);
    sum += a;
  }
  return out;
}

void SpecialBallsSpawner::Awake() {
  SpecialBallsController::Awake();
  // A level template may set the runs of the controller it places.
  if (platform::Transform* parent = transform()->parent())
    if (const auto* placement = parent->gameObject()->GetComponent<SpecialBallsPlacement>()) {
      if (placement->parts) parts = *placement->parts;
      if (placement->totalCount) totalCount = *placement->totalCount;
    }
  _chunks.clear();
  currChunk = 0;
  if (parts <= 0) return;
  if (parts * MAX_PART_LENGTH < totalCount || totalCount < parts) {
    // The lengths stay empty after this, so no run ever begins.
    platform::Log::Error("Invalid totalCount or parts param! on " + gameObject()->name);
    return;
  }
  _chunks = Chunk(totalCount, parts);
}

void SpecialBallsSpawner::OnEnable() {
  ballSpawned = GameManager::BallSpawned.Subscribe([this](Ball* ball) { OnBallSpawned(ball); });
  // Three runs give a step of 1/4, so they may begin past 25, 50 and 75 percent. The added one
  // also keeps the divisor above zero when both settings are 0.
  spawnProgressPercent = 1.0f / static_cast<float>((parts > 0 ? parts : totalCount) + 1);
}

void SpecialBallsSpawner::OnDisable() { ballSpawned.Unsubscribe(); }

bool SpecialBallsSpawner::ReadyToSpawn() const {
  const GameManager* gm = GameManager::Instance;
  if (!gm || gm->levelBallsCount() <= 0) return false;
  const float progress = static_cast<float>(gm->spawnedBalls()) / static_cast<float>(gm->levelBallsCount());
  return progress > spawnProgressPercent * static_cast<float>(_spawnedParts + 1);
}

void SpecialBallsSpawner::OnBallSpawned(Ball* ball) {
  if (!ball || ball->ballConfig().ballType != BallType::Common) return;
  if (currPartLength <= 0) {
    if (_spawnedParts < static_cast<int>(_chunks.size()) && ReadyToSpawn() && !ball->isBonusBall()) {
      ++_spawnedParts;
      currPartLength = _chunks[static_cast<size_t>(currChunk)];
      ++currChunk;
      currPartSplineComp = ball->track();
    }
    // The ball that opens a run stays plain; the run's count starts with the next one.
    return;
  }
  // Balls on other tracks pass without using up the run.
  if (ball->track() != currPartSplineComp) return;
  // Counted before the spawn, so a failed spawn still uses its place and the run does not grow
  // longer.
  --currPartLength;
  if (SpecialBall* made = SpawnSpecialBall(ball, this)) {
    ++_madeInRuns;
    SpecialBallsCounter::CountAppeared(made);
  }
}

}  // namespace quorb
