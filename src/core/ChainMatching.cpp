/*
 * Answers questions about a chain from parallel lists of distances and configurations, without
 * changing them. FindRun collects touching balls of one colour around a given ball; FindGroups
 * cuts the chain where balls stop touching, and FirstMatchingGap reads those groups. Ranges are
 * half-open.
 */
#include "core/ChainMatching.h"

#include <cmath>

namespace quorb {

bool ChainMatching::Touch(double a, double b, double size) {
  return std::fabs(static_cast<float>(a) - static_cast<float>(b)) <= static_cast<float>(size + kTouchTolerance);
}

bool ChainMatching::StepsOver(const BallConfig& config, double distance) {
  return config.ballType == BallType::Final || distance <= 0;
}

ChainMatching::Run ChainMatching::FindRun(std::span<const double> distances, std::span<const BallConfig> configs,
                                          int interest, double size) {
  Run run;
  const int count = static_cast<int>(distances.size());
  if (interest < 0 || interest >= count) return run;
  const BallColor color = configs[static_cast<size_t>(interest)].ballColor;
  // Scans from `from` by `step`; returns the index where the side ended.
  auto side = [&](int from, int step, int& special) {
    int ref = interest;
    int j = from;
    for (; j >= 0 && j < count; j += step) {
      const size_t k = static_cast<size_t>(j);
      if (!Touch(distances[static_cast<size_t>(ref)], distances[k], size)) break;
      // ref stays on the last matching ball, so whatever follows a stepped-over ball must touch
      // ref and not the skipped one.
      if (StepsOver(configs[k], distances[k])) continue;
      if (configs[k].ballType == BallType::Common && configs[k].ballColor == color) {
        ref = j;
        continue;
      }
      if (configs[k].ballType == BallType::Special) special = j;
      break;
    }
    return j;
  };
  const int behindEnd = side(interest + 1, 1, run.specialBehind);
  // The ball of interest is looked at again from its own side: it joins when it is Common.
  const int aheadEnd = side(interest, -1, run.specialAhead);
  // With touching balls Red, Blue, Blue, Blue, Red and interest 2, the scans end at 4 and 0,
  // giving the range {1, 4}.
  run.touching = {aheadEnd + 1, behindEnd};
  return run;
}

void ChainMatching::FindGroups(std::span<const double> distances, std::span<const BallConfig> configs, double size,
                               std::vector<Range>& groups) {
  const float touching = static_cast<float>(size + kTouchTolerance);
  groups.clear();
  int previous = -1;
  for (size_t i = 0; i < distances.size(); ++i) {
    if (configs[i].ballType == BallType::Final) continue;
    const int at = static_cast<int>(i);
    // No absolute value is taken, so distances must fall as the index rises. Equality splits the
    // group here, while Touch accepts it.
    if (previous >= 0 &&
        static_cast<float>(distances[static_cast<size_t>(previous)]) - static_cast<float>(distances[i]) < touching)
      groups.back().end = at + 1;
    else
      groups.push_back({at, at + 1});
    previous = at;
  }
}

bool ChainMatching::SidesMatch(const BallConfig& ahead, const BallConfig& behind) {
  if (ahead.ballType == BallType::Common && behind.ballType == BallType::Common)
    return ahead.ballColor == behind.ballColor;
  if (ahead.ballType == BallType::Special && behind.ballType == BallType::Special)
    return ahead.specialBallType == behind.specialBallType;
  return false;
}

int ChainMatching::FirstMatchingGap(std::span<const Range> groups, std::span<const BallConfig> configs) {
  // The result g names the gap between groups g and g + 1. Written as g + 1, the test also holds
  // for an empty list, where size() - 1 would wrap.
  for (size_t g = 0; g + 1 < groups.size(); ++g) {
    const BallConfig& ahead = configs[static_cast<size_t>(groups[g].end - 1)];
    const BallConfig& behind = configs[static_cast<size_t>(groups[g + 1].begin)];
    if (SidesMatch(ahead, behind)) return static_cast<int>(g);
  }
  return -1;
}

}  // namespace quorb
