// Special balls on the chain: a gap whose two sides are special balls of one kind closes like a
// gap between two balls of one colour, and the balls that meet at its seam are told; a special
// ball that borders a removed run is told the run's colour but is never matched itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using C = BallColor;
using K = SpecialBallType;

constexpr BallConfig Common(C color) { return {BallType::Common, color}; }
constexpr BallConfig Special(K kind, C color = C::Red) { return {BallType::Special, color, BonusType::None, kind}; }

class GameManagerSpecialBallTest : public PlayFieldTest {
 protected:
  // A level in play, every ball spawned, the chains emptied and standing still.
  void Field() {
    ASSERT_TRUE(s.Load(R"({"ballCount": 10, "colors": 3})", s.StraightTracks(1, 60)));
    ASSERT_TRUE(s.StartPlay());
    s.ClearChains();
    s.Freeze();
  }
  // Balls head first, one spacing apart from `head` on.
  std::vector<Ball*> Run(std::initializer_list<BallConfig> headToTail, double head) {
    std::vector<Ball*> out;
    for (const BallConfig& config : headToTail) {
      out.push_back(s.PlaceBall(0, config, head));
      head -= s.size();
    }
    return out;
  }
  bool Idle() { return !s.track(0).placingBall; }
};

TEST_F(GameManagerSpecialBallTest, AGapBetweenSpecialBallsOfOneKindClosesLikeOneOfOneColour) {
  struct Case {
    const char* name;
    BallConfig ahead;   // the last ball of the part ahead of the gap
    BallConfig behind;  // the first ball of the part behind it
    bool closes;
  };
  const Case cases[] = {
      {"two Slimes", Special(K::Slime), Special(K::Slime), true},
      {"two Potions of different colours: the kind counts, not the colour", Special(K::Potion, C::Blue),
       Special(K::Potion, C::Yellow), true},
      {"a Slime and a DarkEnergy of one colour", Special(K::Slime, C::Green), Special(K::DarkEnergy, C::Green), false},
      {"a Red ball and a Red Slime", Common(C::Red), Special(K::Slime, C::Red), false},
      {"a Red BubbleGum and a Red ball", Special(K::BubbleGum, C::Red), Common(C::Red), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartScenario();
    Field();
    // Blue, ahead | gap of three spacings | behind, Green.
    const std::vector<Ball*> front = Run({Common(C::Blue), c.ahead}, 30);
    const std::vector<Ball*> rear = Run({c.behind, Common(C::Green)}, 30 - 4 * s.size());
    Ball* ahead = front[1];
    Ball* behind = rear[0];
    int hitsAhead = 0, hitsBehind = 0;
    auto subAhead = ahead->OnSpecialBallHitTriggered.Subscribe([&] { ++hitsAhead; });
    auto subBehind = behind->OnSpecialBallHitTriggered.Subscribe([&] { ++hitsBehind; });

    s.track(0).placingBall = true;  // as after a placed shot
    s.track(0).newBallDict = front[0];
    gm().CheckLines(s.spline(0), false);
    if (!c.closes) {
      EXPECT_TRUE(Idle()) << "the track is released at once";
      EXPECT_EQ(s.track(0).comboDict, 1);
      EXPECT_EQ(gm().totalComboPerLevel(), 0);
      s.RunSeconds(1);
      EXPECT_NEAR(ahead->position() - behind->position(), 3 * s.size(), 1e-4) << "the gap stays open";
      EXPECT_EQ(hitsAhead + hitsBehind, 0);
      continue;
    }
    EXPECT_FALSE(Idle()) << "the gap closes before the track is released";
    EXPECT_EQ(s.track(0).comboDict, 2);
    EXPECT_EQ(gm().totalComboPerLevel(), 1);
    EXPECT_EQ(s.track(0).newBallDict, ahead) << "the next check looks around the seam";
    EXPECT_TRUE(s.track(0).lineMovedBackwardDict);
    ASSERT_TRUE(s.RunUntil([&] { return Idle(); }, 5));
    EXPECT_LE(ahead->position() - behind->position(), s.size() + GameManager::DISTANCE_FOR_LINE)
        << "the two parts met";
    EXPECT_NEAR(front[0]->position() - ahead->position(), s.size(), 1e-4);
    EXPECT_EQ(hitsAhead, ahead->ballConfig().ballType == BallType::Special ? 1 : 0) << "told once that it was hit";
    EXPECT_EQ(hitsBehind, behind->ballConfig().ballType == BallType::Special ? 1 : 0);
    EXPECT_EQ(s.chain(0).size(), 4u) << "special balls are never matched away";
    EXPECT_EQ(s.track(0).comboDict, 1) << "no further gap: idle again";
  }
}

TEST_F(GameManagerSpecialBallTest, ASpecialBallBorderingARemovedRunIsToldItsColourAndStays) {
  struct Case {
    const char* name;
    std::vector<BallConfig> chain;  // head first, one spacing apart
    int interest;                   // the ball around which the check looks
    std::vector<int> told;          // chain indices of the special balls told, in the order told
    size_t left;
  };
  const Case cases[] = {
      {"a special ball on either side", {Special(K::Slime), Common(C::Red), Common(C::Red), Common(C::Red),
                                         Special(K::DarkEnergy, C::Green)}, 2, {4, 0}, 2},
      {"a Red special ball is not one of the Reds", {Special(K::Potion, C::Red), Common(C::Red), Common(C::Red),
                                                     Common(C::Red), Common(C::Blue)}, 3, {0}, 2},
      {"one ball further away is not told", {Special(K::Slime), Common(C::Green), Common(C::Red), Common(C::Red),
                                             Common(C::Red), Common(C::Blue), Special(K::Slime)}, 3, {}, 4},
      {"two Reds remove nothing and tell nobody", {Special(K::Slime), Common(C::Red), Common(C::Red),
                                                   Special(K::BubbleGum)}, 1, {}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartScenario();
    Field();
    double d = 30;
    std::vector<Ball*> balls;
    for (const BallConfig& config : c.chain) {
      balls.push_back(s.PlaceBall(0, config, d));
      d -= s.size();
    }
    std::vector<int> told;
    std::vector<std::pair<bool, C>> what;
    std::vector<platform::Subscription> subs;
    for (size_t i = 0; i < balls.size(); ++i)
      subs.push_back(balls[i]->OnSpecialBallBallTriggered.Subscribe([&, i](bool fromBonus, C color) {
        told.push_back(static_cast<int>(i));
        what.emplace_back(fromBonus, color);
      }));
    s.track(0).newBallDict = balls[static_cast<size_t>(c.interest)];
    gm().CheckBalls(s.spline(0), true);
    EXPECT_EQ(told, c.told);
    for (const auto& [fromBonus, color] : what) {
      EXPECT_FALSE(fromBonus);
      EXPECT_EQ(color, C::Red) << "the colour of the removed run";
    }
    EXPECT_EQ(s.chain(0).size(), c.left);
    for (int i : c.told)
      EXPECT_NE(std::find(s.chain(0).begin(), s.chain(0).end(), balls[static_cast<size_t>(i)]), s.chain(0).end())
          << "special ball " << i << " stays on the chain";
  }
}

}  // namespace
}  // namespace quorb::testing
