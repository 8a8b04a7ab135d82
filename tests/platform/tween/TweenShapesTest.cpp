// What each kind of tween writes: punches, shakes, rotations, single axes, colours and fades.
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenTestSupport.h"
#include "platform/math/Quat.h"

namespace quorb::platform {
namespace {

using testing::ExpectNear;
using testing::kFrame;

// Adds nothing of its own, so each test starts from a fresh engine, tween system and untouched
// target; several assertions count on that starting pose.
class TweenShapesTest : public testing::TweenFixture {};

TEST_F(TweenShapesTest, PunchSwingsOutAndBackAndRestsAtTheStart) {
  struct Case {
    const char* name;
    float elasticity;
    float lowest;  // the least scale reached: below the base only with elasticity
  };
  const Case cases[] = {{"elastic", 1, 0.9f}, {"stiff", 0, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target->SetLocalScale({1, 1, 1});
    // The 0.75 s last 45 frames at 1/60 s, exactly the length of the loop below, so the final
    // check sees the finished punch.
    Tween::PunchScale(target, {0.3f, 0.3f, 0.3f}, 0.75f, 10, c.elasticity).SetEase(Ease::Linear);
    float high = 1, low = 1;
    for (int i = 0; i < 45; ++i) {
      engine.Frame(kFrame);
      high = std::max(high, target->localScale().x);
      low = std::min(low, target->localScale().x);
      EXPECT_FLOAT_EQ(target->localScale().x, target->localScale().z) << "all axes alike";
    }
    // The swing has to pass half of the 0.3 punch, yet may not go beyond base plus punch, 1.3; the
    // small margin is for float rounding.
    EXPECT_GT(high, 1.15f);
    EXPECT_LE(high, 1.3f + 1e-5f);
    // With elasticity 1 the scale must also swing under the base, below 0.9; with 0 it may only
    // come back to 1.
    if (c.elasticity > 0)
      EXPECT_LT(low, c.lowest);
    else
      EXPECT_GE(low, c.lowest - 1e-6f);
    ExpectNear(target->localScale(), {1, 1, 1}, 1e-6f);
  }
}

TEST_F(TweenShapesTest, PunchPositionIsAroundTheLocalPosition) {
  target->SetLocalPosition({3, 4, 5});
  Tween::PunchPosition(target, {0, 2, 0}, 0.5f, 10, 1).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_GT(target->localPosition().y, 4);
  EXPECT_FLOAT_EQ(target->localPosition().x, 3);
  // 30 more frames after the first make 31, one past the 0.5 s duration.
  Frames(30);
  ExpectNear(target->localPosition(), {3, 4, 5}, 1e-6f);
}

TEST_F(TweenShapesTest, ShakeStaysWithinItsStrengthAndPlaneAndEndsAtTheStart) {
  target->SetLocalPosition({10, 20, 30});
  // 5 s are 300 frames, so the loop checks the bounds over the whole shake, its last write
  // included.
  Tween::ShakePosition(target, 5, {10, 10, 0}, 1, 90, false);
  bool moved = false;
  for (int i = 0; i < 300; ++i) {
    engine.Frame(kFrame);
    const Vec3 p = target->localPosition();
    EXPECT_LE(std::abs(p.x - 10), 10 + 1e-3f);
    EXPECT_LE(std::abs(p.y - 20), 10 + 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 30) << "no depth when strength.z is 0";
    // Guards against a shake that writes nothing, which would pass all the bounds; at least one
    // frame must be more than one unit from the start.
    moved = moved || (p - Vec3{10, 20, 30}).SqrMagnitude() > 1;
  }
  EXPECT_TRUE(moved);
  ExpectNear(target->localPosition(), {10, 20, 30}, 1e-5f);
}

TEST_F(TweenShapesTest, RelativeTurnOfThreeSixtyDegreesIsOneFullTurn) {
  // As an orientation 360 degrees equals 0, so blending only between the two end rotations would
  // not move at all. The quarter points prove the turn: 90 degrees after 0.25 s, 180 after 0.5 s.
  Tween::LocalRotate(target, {0, 360, 0}, 1).SetRelative().SetEase(Ease::Linear);
  Seconds(0.25f);
  ExpectNear(target->forward(), {1, 0, 0}, 1e-3f);   // +y turns +z towards +x
  Seconds(0.25f);
  ExpectNear(target->forward(), {0, 0, -1}, 1e-3f);
  Seconds(0.5f);
  ExpectNear(target->forward(), {0, 0, 1}, 1e-3f);
}

TEST_F(TweenShapesTest, FastRotationTakesTheShortWay) {
  target->SetRotation(Quat::Euler(0, 350, 0));
  // From 350 to 10 the short way is 20 degrees, which puts the half-way point at 0.
  Tween::Rotate(target, {0, 10, 0}, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(Quat::Angle(target->rotation(), Quat::Identity()), 0, 0.1f) << "through 0, not back through 180";
  Seconds(0.5f);
  EXPECT_NEAR(Quat::Angle(target->rotation(), Quat::Euler(0, 10, 0)), 0, 0.1f);
}

TEST_F(TweenShapesTest, AxisTweensLeaveTheOtherAxesFree) {
  target->SetPosition({1, 1, 1});
  Tween::MoveX(target, 5, 1);
  Tween::MoveY(target, -3, 0.5f);
  // x and y are unchanged here because no frame has run yet. A tween that wrote back a whole
  // stored position would return z to 1.
  target->SetPosition({1, 1, 7});  // z is written by someone else meanwhile
  Seconds(1);
  ExpectNear(target->position(), {5, -3, 7});
  Tween::ScaleY(target, 0.75f, 0.5f);
  Seconds(0.5f);
  ExpectNear(target->localScale(), {1, 0.75f, 1});
}

TEST_F(TweenShapesTest, WorldMoveUnderAScaledParent) {
  Transform* parent = GameObject::Create("parent")->transform();
  parent->SetLocalScale({2, 2, 2});
  parent->SetPosition({10, 0, 0});
  target->SetParent(parent, false);
  Tween::Move(target, {0, 6, 0}, 1);
  Seconds(1);
  ExpectNear(target->position(), {0, 6, 0});
  // The world goal goes through the parent: (0 - 10) / 2 = -5 and 6 / 2 = 3.
  ExpectNear(target->localPosition(), {-5, 3, 0});
}

TEST_F(TweenShapesTest, ColourTweenGoesThroughGetterAndSetter) {
  Color color{1, 1, 1, 1};
  Tween::To([&color] { return color; }, [&color](Color c) { color = c; }, Color{0, 0.5f, 1, 0}, 1)
      .SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(color.g, 0.75f, 1e-3f);
  EXPECT_NEAR(color.b, 1, 1e-3f);
  EXPECT_NEAR(color.a, 0.5f, 1e-3f);
}

TEST_F(TweenShapesTest, FadeMovesOnlyTheAlpha) {
  Color color{1, 0, 0, 1};
  Tween::Fade([&color] { return color; }, [&color](Color c) { color = c; }, 0, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  // The fade must read the current colour for each write; using a copy from its start would set
  // green back to 0.
  color.g = 1;  // the colour changes elsewhere while the fade runs
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(color.r, 1);
  EXPECT_FLOAT_EQ(color.g, 1);
  EXPECT_FLOAT_EQ(color.a, 0);
}

TEST_F(TweenShapesTest, Vec2TweenAndPunchForFlatPositions) {
  Vec2 anchored{100, 200};
  auto get = [&anchored] { return anchored; };
  auto set = [&anchored](Vec2 v) { anchored = v; };
  Tween::To(get, set, Vec2{150, 900}, 1).SetEase(Ease::InOutSine);
  Seconds(0.5f);
  // InOutSine is symmetric, so half the time is half the way: 100 + 50 / 2 and 200 + 700 / 2.
  EXPECT_NEAR(anchored.x, 125, 1e-2f);
  EXPECT_NEAR(anchored.y, 550, 1e-2f);
  Seconds(0.5f);
  Tween::Punch(get, set, Vec2{0, 30}, 0.5f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_GT(anchored.y, 900);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(anchored.y, 900);
}

}  // namespace
}  // namespace quorb::platform
