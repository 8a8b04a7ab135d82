// The gun's balls: the colour bag, the colour check, switching, and what a shot attempt does in
// each game state.
#include <gtest/gtest.h>

#include <vector>

#include "app/PlayFieldPorts.h"
#include "platform/events/Port.h"
#include "shooter/ShooterScenario.h"

namespace quorb::testing {
namespace {

using C = BallColor;

// Members are built from top to bottom and destroyed in reverse, so the subscription ends first,
// while the engine and the counter its callback writes to still exist.
class ShooterTest : public ::testing::Test {
 protected:
  int shots = 0;  // written by onShooted, so before the engine
  ShooterScenario sc;
  PlayFieldScenario& s = sc.s;
  platform::Subscription onShooted = ActionShoot::onShooted.Subscribe([this] { ++shots; });

  ActionShoot& shooter() { return sc.shooter(); }
  // The colours drawn into the next ball by `n` rotations from an empty bag.
  std::vector<C> Draws(std::vector<C> source, int n) {
    // The source stays in the game manager after the call, so a second call must bring its own;
    // emptying the bag drops what an earlier source left in it.
    s.gm().selectedColors = source;
    shooter().nextBallsColors.clear();
    std::vector<C> out;
    for (int i = 0; i < n; ++i) {
      shooter().RotateBallsAndUpdateNextBallColor();
      // A rotation moves the old next ball into the gun, so the colour just drawn is read from the
      // next slot.
      out.push_back(shooter().nextBallConfig().ballColor);
    }
    return out;
  }
  static BallConfig Plain(C c) { return BallConfig{BallType::Common, c}; }
};

// Nine draws from three colours empty the bag three times. For cycle 1 the checks read d[3], which
// must not be Blue, and d[5], which must be. Twenty seeds make a lucky order unlikely to pass.
TEST_F(ShooterTest, TheBagGivesItsLastColourOnlyWhenItIsLeftAlone) {
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    platform::Random::InitState(seed);
    const std::vector<C> d = Draws({C::Red, C::Green, C::Blue}, 9);
    for (int cycle = 0; cycle < 3; ++cycle) {
      EXPECT_NE(d[static_cast<size_t>(cycle * 3)], C::Blue);
      EXPECT_EQ(d[static_cast<size_t>(cycle * 3 + 2)], C::Blue) << "every cycle of three ends with the last colour";
    }
    // A single colour is always left alone in the bag, so it may be drawn every time.
    EXPECT_EQ(Draws({C::Yellow}, 3), (std::vector<C>{C::Yellow, C::Yellow, C::Yellow}));
    // With Green held back, Red is the only choice for the first draw of each pair, which fixes
    // the order under any seed.
    EXPECT_EQ(Draws({C::Red, C::Green}, 4), (std::vector<C>{C::Red, C::Green, C::Red, C::Green}));
  }
}

TEST_F(ShooterTest, AnEmptyColourSourceChangesNothing) {
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
  const BallConfig current = shooter().ballConfig(), next = shooter().nextBallConfig();
  s.gm().selectedColors.clear();
  shooter().RotateBallsAndUpdateNextBallColor();
  // Both slots are compared, because a rotation that moved the next ball up before finding no
  // colour to draw would change the current one.
  EXPECT_EQ(shooter().ballConfig(), current);
  EXPECT_EQ(shooter().nextBallConfig(), next);
}

TEST_F(ShooterTest, TheColourCheckReplacesBallsOfColoursThatAreGone) {
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
  shooter().SetBallConfig(Plain(C::Red));
  shooter().SetNextBallConfig(Plain(C::Green));
  // Red is not in the list, so Green moves into the gun and the next slot needs a new draw. No
  // seed is set here, so either listed colour is accepted for it.
  shooter().CheckColorsByList(std::vector{C::Green, C::Blue});
  EXPECT_EQ(shooter().ballConfig(), Plain(C::Green)) << "the next ball moves up";
  const C drawn = shooter().nextBallConfig().ballColor;
  EXPECT_TRUE(drawn == C::Green || drawn == C::Blue);

  shooter().SetBallConfig(Plain(C::Blue));
  shooter().SetNextBallConfig(Plain(C::Green));
  // Both balls are in the list, though in another order, so neither may be replaced or swapped.
  shooter().CheckColorsByList(std::vector{C::Blue, C::Green});
  EXPECT_EQ(shooter().ballConfig(), Plain(C::Blue));
  EXPECT_EQ(shooter().nextBallConfig(), Plain(C::Green));
  shooter().CheckColorsByList({});
  EXPECT_EQ(shooter().ballConfig(), Plain(C::Blue)) << "an empty list changes nothing";

  // The play field's colour update reaches the shooter through the game's answers.
  platform::GameObject::Create("PlayFieldPorts")->AddComponent<PlayFieldPorts>();
  // The next ball is still Green here, so neither ball is in the list of Red alone. Moving Green
  // up is not enough: both slots must end as Red.
  shooter().SetBallConfig(Plain(C::Magenta));
  const BallColor onlyRed[] = {C::Red};
  platform::Port<ShooterLink>::Get().CheckColorsByList(onlyRed);
  EXPECT_EQ(shooter().ballConfig(), Plain(C::Red));
  EXPECT_EQ(shooter().nextBallConfig(), Plain(C::Red));
}

TEST_F(ShooterTest, SwitchingSwapsPlainBallsButNotALoadedBonus) {
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
  shooter().SetBallConfig(Plain(C::Red));
  shooter().SetNextBallConfig(Plain(C::Blue));
  shooter().SwitchBalls();
  EXPECT_EQ(shooter().ballConfig(), Plain(C::Blue));
  EXPECT_EQ(shooter().nextBallConfig(), Plain(C::Red));

  const BallConfig bomb{BallType::Bonus, C::Red, BonusType::Bomb};
  // The bomb takes the gun's slot and Red stays next. The switch must then leave both as they are,
  // or the bomb would end up in the next slot.
  shooter().SetProjectileConfig(bomb);
  shooter().SwitchBalls();
  EXPECT_EQ(shooter().ballConfig(), bomb);
  EXPECT_EQ(shooter().nextBallConfig(), Plain(C::Red));
}

TEST_F(ShooterTest, PreviewsAndAimLineFollowTheBalls) {
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
  shooter().SetBallConfig(Plain(C::Red));
  shooter().SetNextBallConfig(Plain(C::Blue));
  // Exactly one child also proves that the look of the previous ball left the anchor when the
  // colour was set; a leftover would make it two.
  ASSERT_EQ(shooter().ballsPositionLeft->childCount(), 1);
  ASSERT_EQ(shooter().ballsPositionNext->childCount(), 1);
  EXPECT_EQ(shooter().ballsPositionLeft->GetChild(0)->gameObject()->name, "TestLook_Red");
  EXPECT_EQ(shooter().ballsPositionNext->GetChild(0)->gameObject()->name, "TestLook_Blue");
  ASSERT_NE(shooter().instantiatedHandActionLine(), nullptr);
  EXPECT_EQ(shooter().instantiatedHandActionLine()->name, "TestLine_Red");
  // Looks come from the pool at their template's size; the anchors make them ball-sized, the
  // next one a little smaller.
  const float current = shooter().ballsPositionLeft->GetChild(0)->lossyScale().x;
  // The lossy scale includes the anchor's own scale, which is where the two looks differ in size.
  const float next = shooter().ballsPositionNext->GetChild(0)->lossyScale().x;
  EXPECT_NEAR(current, PlayFieldSetup::BALL_SCALE, 1e-5f);
  EXPECT_LT(next, current);
}

TEST_F(ShooterTest, AShotInPlayLaunchesAndAdvancesTheBalls) {
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
  ASSERT_TRUE(s.StartPlay());
  EXPECT_EQ(ActionShoot::ShootCount, 0);
  // Taken before the shot, since the launch moves this ball into the gun and draws another one
  // behind it.
  const BallConfig next = shooter().nextBallConfig();
  // Counting starts here, so anything raised while the level loaded and started does not matter.
  shots = 0;
  shooter().TryShoot();
  EXPECT_EQ(ActionShoot::ShootCount, 1);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(shooter().ballConfig(), next);
  ASSERT_EQ(shooter().currProjectiles.size(), 1u);
  // LoadStraight builds a level with one track, hence one projector.
  EXPECT_EQ(shooter().currProjectiles[0]->projectors().size(), 1u) << "one projector per track";
  const platform::GameObject* look = shooter().currProjectiles[0]->ballVisual();
  ASSERT_NE(look, nullptr);
  EXPECT_NEAR(look->transform()->lossyScale().x, PlayFieldSetup::BALL_SCALE, 1e-5f)
      << "a shot flies at the size of the chain's balls";
}

TEST_F(ShooterTest, AfterAColourBombTheNextBallStays) {
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
  ASSERT_TRUE(s.StartPlay());
  shooter().SetNextBallConfig(Plain(C::Green));
  // The bonus row is missing from the table, so nothing flies; the plain projectile stands in.
  const BallConfig colorBomb{BallType::Bonus, C::Blue, BonusType::ColorBomb};
  shooter().SetBallConfig(colorBomb);
  // Set by hand because no shot is fired in this test; the rotation reads it to tell this case
  // from an ordinary advance.
  shooter().shootedColorized = true;  // as a launched colour bomb leaves it
  shooter().RotateBallsAndUpdateNextBallColor();
  // An ordinary rotation would put Green in the gun. Here the gun gets a plain ball of the bomb's
  // own colour, Blue, and Green stays next.
  EXPECT_EQ(shooter().ballConfig(), Plain(C::Blue));
  EXPECT_EQ(shooter().nextBallConfig(), Plain(C::Green));
}

// One refused shot: the state and level it is tried in, and whether onShooted is still expected
// although nothing launches.
struct StateCase {
  const char* name;
  GameState state;
  int level;
  bool raised;
};

class ShotOutsidePlayTest : public ShooterTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ShotOutsidePlayTest, LaunchesNothing) {
  const StateCase& c = GetParam();
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic, c.level));
  // Pause is entered from a level in play, so play has to start first. The other cases stop at
  // LevelStarting, before play begins.
  if (c.state == GameState::Pause) {
    ASSERT_TRUE(s.StartPlay());
    s.gm().PauseState();
  } else {
    ASSERT_TRUE(s.RunUntil([] { return GameManager::currGameState() == GameState::LevelStarting; }, 5));
  }
  const BallConfig current = shooter().ballConfig();
  shots = 0;
  shooter().TryShoot();
  EXPECT_EQ(ActionShoot::ShootCount, 0);
  EXPECT_TRUE(shooter().currProjectiles.empty());
  EXPECT_EQ(shooter().ballConfig(), current);
  // The event and the launch are separate: a paused shot at level 1 raises onShooted once, yet
  // ShootCount stays 0 and the ball stays in the gun.
  EXPECT_EQ(shots, c.raised ? 1 : 0);
}

// The two starting rows differ only in level, so together they pin the boundary: no event at level
// 3, one at level 4. The names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, ShotOutsidePlayTest,
                         ::testing::Values(StateCase{"Pause", GameState::Pause, 1, true},
                                           StateCase{"StartingLevel3", GameState::LevelStarting, 3, false},
                                           StateCase{"StartingLevel4", GameState::LevelStarting, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorb::testing
