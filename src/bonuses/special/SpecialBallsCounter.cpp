/*
 * Keeps one tally per kind, placed by the kind's index in KINDS, behind the static Instance that
 * Awake sets and OnDestroy clears. Without an Instance, counting does nothing and reading gives
 * zero.
 */
#include "bonuses/special/SpecialBallsCounter.h"

#include "bonuses/special/SpecialBall.h"
#include "core/Ball.h"
#include "core/GameManager.h"

namespace quorb {

SpecialBallsCounter* SpecialBallsCounter::Instance = nullptr;

int SpecialBallsCounter::IndexOf(SpecialBallType type) {
  for (size_t i = 0; i < KINDS.size(); ++i)
    if (KINDS[i] == type) return static_cast<int>(i);
  return -1;
}

int SpecialBallsCounter::Appeared(SpecialBallType type) {
  const int i = IndexOf(type);
  return Instance && i >= 0 ? Instance->appeared[static_cast<size_t>(i)] : 0;
}

void SpecialBallsCounter::CountAppeared(const SpecialBall* special) {
  if (!Instance || !special || !special->CurrBall) return;
  // The kind comes from the chain ball's config, so a special ball must have written its kind
  // there before it is counted; a kind outside KINDS is skipped.
  const int i = IndexOf(special->CurrBall->ballConfig().specialBallType);
  if (i >= 0) ++Instance->appeared[static_cast<size_t>(i)];
}

void SpecialBallsCounter::Awake() {
  Instance = this;
  stateChanged = GameManager::gameStateChanged.Subscribe([this](GameState previous, GameState next) {
    // A level loads, or starts without the screens' loading step (a test's scene).
    if (next == GameState::Loading || (next == GameState::LevelStarting && previous != GameState::Pause))
      appeared.fill(0);
  });
}

void SpecialBallsCounter::OnDestroy() {
  // Another counter may have taken Instance since, and that one must stay reachable.
  if (Instance == this) Instance = nullptr;
}

}  // namespace quorb
