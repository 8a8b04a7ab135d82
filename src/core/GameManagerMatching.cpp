// The play field's match check: the run of one colour around the ball of interest is removed,
// then the first gap whose sides match is closed by pulling the part ahead back, which raises
// the combo and checks the seam next. The rules themselves are ChainMatching's; this file
// applies them to a track.
#include "core/GameManager.h"

#include <algorithm>

#include "core/Ball.h"

namespace quorb {

using platform::TrackSpline;

void GameManager::GatherChain(const Track& track) {
  chainDistances.clear();
  chainConfigs.clear();
  for (const Ball* b : track.ballsDictionaries) {
    chainDistances.push_back(b->position());
    chainConfigs.push_back(b->ballConfig());
  }
}

void GameManager::CheckBalls(TrackSpline* spline, bool withoutMovement) {
  if (Track* t = FindTrack(spline)) CheckBalls(*t, withoutMovement);
}

void GameManager::CheckBalls(Track& track, bool withoutMovement) {
  StopTrackRoutine(track.waitAndCheckRoutine);
  track.newBallInPlaceDict = true;
  Ball* n = track.newBallDict;
  if (!n) return;

  const auto& chain = track.ballsDictionaries;
  const auto found = std::find(chain.begin(), chain.end(), n);
  // A ball of interest that has left the chain (removed by a match or a bonus since it was
  // recorded) has no neighbours to match: only the gaps are looked at.
  if (found != chain.end()) {
    const int i = static_cast<int>(found - chain.begin());
    GatherChain(track);
    const ChainMatching::Run run = ChainMatching::FindRun(chainDistances, chainConfigs, i, size);
    // In the order found: the balls behind from nearest to farthest, then the ball of
    // interest and those ahead of it.
    matchList.clear();
    auto take = [&](int k) {
      const size_t at = static_cast<size_t>(k);
      if (!ChainMatching::StepsOver(chainConfigs[at], chainDistances[at])) matchList.push_back(chain[at]);
    };
    for (int k = i + 1; k < run.touching.end; ++k) take(k);
    for (int k = i; k >= run.touching.begin; --k) take(k);

    if (matchList.size() >= ChainMatching::kMinMatch) {
      const BallColor removedColor = matchList.front()->ballConfig().ballColor;
      // Taken before the removal changes the chain (its listeners may check other tracks too).
      auto ballAt = [&](int k) { return k >= 0 ? chain[static_cast<size_t>(k)] : nullptr; };
      Ball* const specials[] = {ballAt(run.specialBehind), ballAt(run.specialAhead)};
      RemoveBallsLine(matchList, RemovalFlags::None);
      for (Ball* s : specials)
        if (s) s->TriggerSpecialBall(false, removedColor);
    }
  }
  CheckLines(track, withoutMovement);
}

void GameManager::CheckLines(TrackSpline* spline, bool withoutMovement) {
  if (Track* t = FindTrack(spline)) CheckLines(*t, withoutMovement);
}

void GameManager::CheckLines(Track& track, bool withoutMovement) {
  // Quick shots are matched in place: the chain does not pull back to close their gaps.
  if (withoutMovement) {
    EndReaction(track);
    return;
  }
  GatherChain(track);
  ChainMatching::FindGroups(chainDistances, chainConfigs, size, groups);
  const int g = ChainMatching::FirstMatchingGap(groups, chainConfigs);
  if (g < 0) {
    EndReaction(track);
    return;
  }

  const auto& chain = track.ballsDictionaries;
  const ChainMatching::Range ahead = groups[static_cast<size_t>(g)];
  const size_t lastAt = static_cast<size_t>(ahead.end - 1);
  const size_t firstAt = static_cast<size_t>(groups[static_cast<size_t>(g) + 1].begin);
  const float gap = (static_cast<float>(chainDistances[lastAt]) - static_cast<float>(chainDistances[firstAt])) -
                    static_cast<float>(size);
  // The next check looks around the seam.
  track.newBallDict = chain[lastAt];
  // Only one movement runs per track: a rewind still pulling this chain gives way.
  StopTrackRoutine(track.moveBallLineRoutine);
  track.currlistToMoveDict.clear();
  for (int k = ahead.begin; k < ahead.end; ++k) {
    const size_t at = static_cast<size_t>(k);
    if (chainConfigs[at].ballType != BallType::Final) track.currlistToMoveDict.push_back(chain[at]);
  }
  track.moveBallLineRoutine = StartTrackRoutine(track, PullBackRoutine(&track, gap, chain[firstAt]));
  ++_totalComboPerLevel;
  ++track.comboDict;
}

void GameManager::EndReaction(Track& track) {
  track.placingBall = false;
  track.comboDict = 1;
}

bool GameManager::HandleSpecialBallLogic(Ball* lastBall, Ball* last) {
  bool any = false;
  for (Ball* b : {lastBall, last}) {
    if (b && b->ballConfig().ballType == BallType::Special) {
      b->TriggerHitSpecialBall();
      any = true;
    }
  }
  return any;
}

}  // namespace quorb
