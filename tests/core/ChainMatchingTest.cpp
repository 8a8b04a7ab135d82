// The matching rules without a scene: the run around a ball of interest, the touching groups,
// and the first gap whose sides match. Spacing 0.5 makes the touch limit 1.0, which is exact in
// float, so the rows can stand right on the boundary.
#include <gtest/gtest.h>

#include <vector>

#include "core/ChainMatching.h"

namespace quorb::testing {
namespace {

using Range = ChainMatching::Range;

constexpr double kSize = 0.5;  // world units; touch limit 1.0

struct Placed {
  double distance;
  BallConfig config;
};

Placed Common(double d, BallColor color = BallColor::Red) { return {d, {BallType::Common, color}}; }
Placed Final(double d) { return {d, {BallType::Final, BallColor::Red}}; }
Placed Bonus(double d) { return {d, {BallType::Bonus, BallColor::Red, BonusType::Bomb}}; }
Placed Special(double d, SpecialBallType kind = SpecialBallType::Slime) {
  return {d, {BallType::Special, BallColor::Red, BonusType::None, kind}};
}

// A chain, head first, as the two columns the rules read.
struct Chain {
  std::vector<double> distances;
  std::vector<BallConfig> configs;
  explicit Chain(const std::vector<Placed>& balls) {
    for (const Placed& b : balls) {
      distances.push_back(b.distance);
      configs.push_back(b.config);
    }
  }
};

TEST(ChainMatchingTest, TheRunAroundTheBallOfInterest) {
  struct Case {
    const char* name;
    std::vector<Placed> chain;  // head first
    int interest;
    Range touching;
    int specialAhead, specialBehind;
    int taken;  // balls of the run that are not stepped over: a match from 3
  };
  const Case cases[] = {
      {"three of a colour", {Common(3), Common(2.5), Common(2)}, 1, {0, 3}, -1, -1, 3},
      {"a neighbour of another colour ends each side",
       {Common(3.5, BallColor::Blue), Common(3), Common(2.5), Common(2, BallColor::Blue)}, 1, {1, 3}, -1, -1, 2},
      {"a ball of interest of another colour takes only itself",
       {Common(3), Common(2.5, BallColor::Blue), Common(2)}, 1, {1, 2}, -1, -1, 1},
      {"exactly the spacing plus 0.5 apart still touch", {Common(3), Common(2), Common(1)}, 1, {0, 3}, -1, -1, 3},
      {"a hair further apart does not", {Common(3), Common(1.99), Common(1.49)}, 1, {1, 3}, -1, -1, 2},
      // The run keeps comparing with the last Red it took, so the Final ball's place does not count.
      {"a final ball is stepped over", {Common(3), Final(2.5), Common(2), Common(1.5)}, 3, {0, 4}, -1, -1, 3},
      {"balls not yet on the track are stepped over", {Common(1), Common(0.5), Common(0), Common(-0.5)}, 1, {0, 4},
       -1, -1, 2},
      {"a bonus ball ends the run", {Common(3), Bonus(2.5), Common(2), Common(1.5)}, 3, {2, 4}, -1, -1, 2},
      {"special balls end the run and are noted on both sides",
       {Special(3), Common(2.5), Common(2), Special(1.5)}, 1, {1, 3}, 0, 3, 2},
      // A gap closed between two Special balls leaves a Special as the ball of interest.
      {"a special ball of interest is noted; behind it the run goes by its colour field",
       {Common(3.5), Special(3), Common(2.5), Common(2)}, 1, {2, 4}, 1, -1, 2},
      {"an empty chain", {}, 0, {0, 0}, -1, -1, 0},
      {"an index outside the chain", {Common(3), Common(2.5)}, 2, {0, 0}, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Chain chain(c.chain);
    const ChainMatching::Run run = ChainMatching::FindRun(chain.distances, chain.configs, c.interest, kSize);
    EXPECT_EQ(run.touching.begin, c.touching.begin);
    EXPECT_EQ(run.touching.end, c.touching.end);
    EXPECT_EQ(run.specialAhead, c.specialAhead);
    EXPECT_EQ(run.specialBehind, c.specialBehind);
    int taken = 0;
    for (int k = run.touching.begin; k < run.touching.end; ++k) {
      const size_t at = static_cast<size_t>(k);
      if (!ChainMatching::StepsOver(chain.configs[at], chain.distances[at])) ++taken;
    }
    EXPECT_EQ(taken, c.taken);
  }
}

TEST(ChainMatchingTest, TouchingGroupsLeaveFinalBallsOut) {
  struct Case {
    const char* name;
    std::vector<Placed> chain;
    std::vector<Range> groups;
  };
  const Case cases[] = {
      {"an empty chain has none", {}, {}},
      {"touching balls form one group", {Common(3), Common(2.5, BallColor::Blue), Common(2)}, {{0, 3}}},
      {"exactly the spacing plus 0.5 apart is a gap here", {Common(3), Common(2)}, {{0, 1}, {1, 2}}},
      {"a hair closer is not", {Common(3), Common(2.01)}, {{0, 2}}},
      {"a group closes over a final ball", {Common(3), Final(2.7), Common(2.5)}, {{0, 3}}},
      {"a final ball does not bridge a gap", {Common(3), Final(2.5), Common(2)}, {{0, 1}, {2, 3}}},
      {"a trailing final ball stays out", {Common(3), Common(2.5), Final(2)}, {{0, 2}}},
      {"a chain of its final ball alone has none", {Final(3)}, {}},
  };
  std::vector<Range> groups;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Chain chain(c.chain);
    groups.assign(3, Range{7, 7});  // cleared first
    ChainMatching::FindGroups(chain.distances, chain.configs, kSize, groups);
    ASSERT_EQ(groups.size(), c.groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
      EXPECT_EQ(groups[g].begin, c.groups[g].begin) << "group " << g;
      EXPECT_EQ(groups[g].end, c.groups[g].end) << "group " << g;
    }
  }
}

TEST(ChainMatchingTest, TheFirstGapWhoseSidesMatch) {
  using S = SpecialBallType;
  using C = BallColor;
  struct Case {
    const char* name;
    std::vector<Placed> chain;
    int gap;  // index of the group ahead of it; -1 for none
  };
  const Case cases[] = {
      {"Common of one colour", {Common(5, C::Green), Common(4.5), Common(2), Common(1.5, C::Blue)}, 0},
      {"Common of two colours", {Common(5), Common(4.5), Common(2, C::Blue)}, -1},
      {"Special of one kind", {Common(5), Special(4.5), Special(2), Common(1.5)}, 0},
      {"Special of two kinds", {Special(4.5, S::Slime), Special(2, S::Potion)}, -1},
      {"Special against Common of its colour field", {Special(4.5), Common(2)}, -1},
      {"Bonus balls of one colour", {Bonus(4.5), Bonus(2)}, -1},
      {"the first match from the head",
       {Common(9, C::Green), Common(6, C::Blue), Common(5.5), Common(3), Common(1)}, 1},
      // The group ahead ends on the Red before its trailing Final ball.
      {"a final ball beside the gap is not a side", {Common(5), Final(4.5), Common(2)}, 0},
      {"one group", {Common(3), Common(2.5)}, -1},
      {"an empty chain", {}, -1},
  };
  std::vector<Range> groups;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Chain chain(c.chain);
    ChainMatching::FindGroups(chain.distances, chain.configs, kSize, groups);
    EXPECT_EQ(ChainMatching::FirstMatchingGap(groups, chain.configs), c.gap);
  }
}

}  // namespace
}  // namespace quorb::testing
