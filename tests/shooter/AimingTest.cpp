// Aiming and firing through the touch surface, driven through the UI's pointer path.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/LineRenderer.h"
#include "shooter/ShooterScenario.h"
#include "shooter/SuccessHitObjectPlacer.h"

namespace quorb::testing {
namespace {

class AimingTest : public ::testing::Test {
 protected:
  ShooterScenario sc;
  // Refers into sc, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  PlayFieldScenario& s = sc.s;

  void Play(GameMode mode) {
    ASSERT_TRUE(sc.LoadStraight(mode));
    ASSERT_TRUE(s.StartPlay());
    s.Freeze();
  }
  // Press at a world point, hold for a frame, release there.
  void Tap(platform::Vec3 world) {
    const platform::Vec2 p = sc.Screen(world);
    sc.Press(p);
    s.RunFrames(1);
    sc.Release(p);
    s.RunFrames(1);
  }
};

TEST_F(AimingTest, NewOrderSlidesTheGunWithinItsLimits) {
  Play(GameMode::NewOrder);
  platform::Screen::SetSize(1200, 960);  // wide enough to touch x = ±9 on the play plane
  s.RunFrames(1);
  const float y = sc.gun()->position().y;
  // Touches at 9 and -9 lie beyond the gun's reach and stop it at 5.75 and -5.75; the touch at 2
  // lies within it and is followed exactly.
  for (const auto& [touchX, gunX] : {std::pair{9.0f, 5.75f}, std::pair{-9.0f, -5.75f}, std::pair{2.0f, 2.0f}}) {
    SCOPED_TRACE(touchX);
    sc.Press(sc.Screen({touchX, 3, 0}));
    s.RunFrames(1);
    EXPECT_NEAR(sc.gun()->position().x, gunX, 1e-3);
    EXPECT_FLOAT_EQ(sc.gun()->position().y, y) << "only x follows the finger";
    EXPECT_EQ(sc.gun()->localRotation(), platform::Quat::Identity());
    sc.Release(sc.Screen({touchX, 3, 0}));
    // Outlasts the shot interval, which the test of two quick taps puts between 0.15 and 0.25 s,
    // so one touch does not run into the next.
    s.RunSeconds(0.3f);
  }
}

TEST_F(AimingTest, ClassicTurnsTheGunTowardsTheTouch) {
  Play(GameMode::Classic);
  const platform::Vec3 gun = sc.gun()->position();
  struct Case {
    platform::Vec3 offset;
    float angle;
  };
  for (const Case& c : {Case{{0, 6, 0}, 0}, Case{{4, 0, 0}, 90}, Case{{-4, 0, 0}, 270}}) {
    SCOPED_TRACE(c.angle);
    sc.Press(sc.Screen(gun + c.offset));
    s.RunFrames(1);
    // The table counts degrees clockwise from straight up, while a positive turn about z is
    // counter-clockwise, hence the minus: -90 turns up into right. Comparing rotations rather than
    // Euler angles lets -270 and 90 count as the same turn.
    const platform::Quat expected = platform::Quat::Euler(0, 0, -c.angle);
    EXPECT_LT(platform::Quat::Angle(sc.gun()->localRotation(), expected), 0.1f);
    EXPECT_EQ(sc.gun()->position(), gun) << "the gun stays where it stands";
    sc.Release(sc.Screen(gun + c.offset));
    s.RunSeconds(0.3f);
  }
  EXPECT_FLOAT_EQ(UIShootButton::FindDegree(1, 0), 90);
  EXPECT_FLOAT_EQ(UIShootButton::FindDegree(-1, 0), 270);
}

TEST_F(AimingTest, ReleasesWithinTheShotIntervalFireOnce) {
  Play(GameMode::NewOrder);
  struct Case {
    float gap;
    int shots;
  };
  for (const Case& c : {Case{0.15f, 1}, Case{0.25f, 2}}) {
    SCOPED_TRACE(c.gap);
    // Lets the interval after the previous case's last shot run out, so that the first tap here
    // can fire.
    s.RunSeconds(0.5f);
    const int before = ActionShoot::ShootCount;
    Tap({0, 3, 0});
    // Release to release is one frame at the end of the first tap, this wait, and one frame of
    // holding in the second. Taking two frames off makes the whole exactly the gap.
    s.RunSeconds(c.gap - 2 * ShooterScenario::kFrame);
    Tap({0, 3, 0});
    EXPECT_EQ(ActionShoot::ShootCount - before, c.shots);
  }
}

TEST_F(AimingTest, TheBottomStripDoesNotFire) {
  Play(GameMode::NewOrder);
  // Waits out the shot interval, so that a missing shot can be put down to the strip alone.
  s.RunSeconds(0.5f);
  // A press in the bottom 7.5 % is ignored.
  sc.Press({270, 960 * 0.05f});
  s.RunFrames(1);
  EXPECT_FALSE(ActionShoot::Aiming);
  sc.Release({270, 960 * 0.05f});
  s.RunFrames(1);
  EXPECT_EQ(ActionShoot::ShootCount, 0);
  // Dragging down into the bottom 10 % disarms the shot.
  sc.Press({270, 500});
  s.RunFrames(1);
  EXPECT_TRUE(ActionShoot::Aiming);
  // On a height of 960 this is y = 86.4: below the drag limit of 96 but above the press limit of
  // 72, so it is the drag rule that is tested and not the one for presses.
  sc.Drag({270, 960 * 0.09f});
  s.RunFrames(1);
  EXPECT_FALSE(ActionShoot::Aiming);
  sc.Release({270, 960 * 0.09f});
  s.RunFrames(1);
  EXPECT_EQ(ActionShoot::ShootCount, 0);
}

TEST_F(AimingTest, APressHeldWhileTheSurfaceGoesArmsNoLaterRelease) {
  Play(GameMode::NewOrder);
  s.RunSeconds(0.5f);
  platform::GameObject* surface = UIShootButton::Instance->gameObject();
  sc.Press({270, 500});
  s.RunFrames(1);
  surface->SetActive(false);  // the level leaves play under the finger
  sc.Release({270, 500});     // lifted over nothing
  s.RunFrames(1);
  surface->SetActive(true);
  // The next press lands in the ignored strip: only a press of its own could arm a shot.
  sc.Press({270, 960 * 0.05f});
  s.RunFrames(1);
  sc.Release({270, 960 * 0.05f});
  s.RunFrames(1);
  // Would be 1 if the first press had stayed armed while the surface was inactive, because the
  // second release would then fire it.
  EXPECT_EQ(ActionShoot::ShootCount, 0);
}

TEST_F(AimingTest, TheAimLineRestsShortAndReachesOutWhileAiming) {
  Play(GameMode::NewOrder);
  s.ClearChains();
  s.gm().SetLevelBallsCount(s.gm().spawnedBalls() + 100);  // the empty field is no win
  platform::GameObject* line = sc.shooter().instantiatedHandActionLine();
  ASSERT_NE(line, nullptr);
  auto* renderer = line->GetComponent<platform::LineRenderer>();
  auto* placer = line->GetComponent<SuccessHitObjectPlacer>();
  sc.Press(sc.Screen({0, 3, 0}));
  s.RunFrames(2);
  EXPECT_FLOAT_EQ(renderer->GetPosition(1).z, 15) << "aiming at nothing";
  sc.Release(sc.Screen({0, 3, 0}));
  s.RunFrames(2);
  // The line and its components are fetched again after the shot instead of relying on the
  // pointers taken before it.
  line = sc.shooter().instantiatedHandActionLine();
  renderer = line->GetComponent<platform::LineRenderer>();
  placer = line->GetComponent<SuccessHitObjectPlacer>();
  EXPECT_FLOAT_EQ(renderer->GetPosition(1).z, 5);
  EXPECT_FLOAT_EQ(placer->endLineObject->position().y, 100) << "the marker is out of view";
}

}  // namespace
}  // namespace quorb::testing
