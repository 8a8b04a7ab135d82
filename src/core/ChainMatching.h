#pragma once
// The matching rules of a chain as pure functions: they read the chain's distances and
// configurations (head first, index for index) and answer with chain indices, so they can be
// checked case by case without a scene. The play field gathers both from its chain and acts
// on the answers: it removes the run, closes the gap.
#include <cstddef>
#include <span>
#include <vector>

#include "core/BallConfig.h"

namespace quorb {

class ChainMatching {
 public:
  static constexpr double kTouchTolerance = 0.5;  // world units added to the ball spacing for "touching"
  static constexpr size_t kMinMatch = 3;           // balls a run must take to be removed

  // Chain indices [begin, end).
  struct Range {
    int begin = 0;
    int end = 0;
    bool operator==(const Range&) const = default;
  };

  // The touching balls around a ball of interest that a match check takes or steps over.
  struct Run {
    Range touching;          // each ball in here is removed, or stepped over (StepsOver)
    int specialAhead = -1;   // a Special ball that ended the run towards the head; -1 for none
    int specialBehind = -1;  // the same towards the tail
    bool operator==(const Run&) const = default;
  };

  // Two balls touch when their distances, taken in float, differ by at most the spacing plus
  // the tolerance. The comparison is in float because the balls' places are.
  static bool Touch(double a, double b, double size);

  // A run goes on past a Final ball and past a ball not yet on the track (distance 0 or less)
  // without taking it.
  static bool StepsOver(const BallConfig& config, double distance);

  // The run around the ball at `interest`, scanned towards the tail and then from the ball
  // itself towards the head, each side comparing with the last ball it took. It takes the
  // Common balls of the interest's colour; any other ball ends that side, a Special ball being
  // noted. Taking three or more is a match. An index outside the chain gives an empty run.
  static Run FindRun(std::span<const double> distances, std::span<const BallConfig> configs, int interest,
                     double size);

  // Splits the chain into groups of touching balls, head first, leaving Final balls out (a
  // group's range may still hold one). Here "touching" is strict: the ball ahead minus the
  // ball behind is less than the spacing plus the tolerance. `groups` is cleared first; with
  // room reserved it allocates nothing.
  static void FindGroups(std::span<const double> distances, std::span<const BallConfig> configs, double size,
                         std::vector<Range>& groups);

  // Whether the two sides of a gap match: both Common of one colour, or both Special of one kind.
  static bool SidesMatch(const BallConfig& ahead, const BallConfig& behind);

  // The first pair of neighbouring groups, from the head back, whose sides match: the index of
  // the group ahead of the gap, or -1 when no gap matches.
  static int FirstMatchingGap(std::span<const Range> groups, std::span<const BallConfig> configs);
};

}  // namespace quorb
