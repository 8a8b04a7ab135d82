// Track point generation: the spiral and the outline patterns.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/TrackSpline.h"
#include "tools/LevelSplineGen.h"

namespace quorb {
namespace {

using platform::Vec3;

void ExpectPoint(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.z, want.z, 1e-4);
}

TEST(LevelSplineGenTest, TheDefaultSpiralTurnsInwardAQuarterTurnAPointAndEndsDeeper) {
  // At each step the radius and z both drop by 0.5 while the angle gains 90 degrees: (10, 0, 20),
  // then 9.5 along y, then 9 along minus x. The last of the 25 points is a tail, set 2 further in
  // z than the one before it.
  const auto p = LevelSplineGen::Spiral(LevelSplineGenParameters{});
  ASSERT_EQ(p.size(), 25u);
  ExpectPoint(p[0], {10, 0, 20});
  ExpectPoint(p[1], {0, 9.5f, 19.5f});
  ExpectPoint(p[2], {-9, 0, 19});
  ExpectPoint(p[24], p[23] + Vec3{0, 0, 2});
}

TEST(LevelSplineGenTest, AnInverseSpiralTurnsTheOtherWay) {
  LevelSplineGenParameters params;
  params.inverseAngle = true;
  ExpectPoint(LevelSplineGen::Spiral(params)[1], {0, -9.5f, 19.5f});
}

TEST(LevelSplineGenTest, PatternRadiiGrowAlternatelyOnXThenY) {
  LevelSplineGenParameters params;
  params.steps = 3;
  params.radiusDelta = 1;
  // Three steps give four points, the last being the tail. The second pattern point has x = 0, so
  // the larger x radius first shows in p[2]: 11 * 0.45 = 4.95.
  const auto p = LevelSplineGen::FromPattern(params, LevelSplineGen::SquarePattern());
  ASSERT_EQ(p.size(), 4u);
  ExpectPoint(p[0], {10 * -0.45f, 10 * -0.5f, 20});     // rx 10, ry 10
  ExpectPoint(p[1], {0, 10 * -0.5f, 19.5f});            // rx 11 after the even step
  ExpectPoint(p[2], {11 * 0.45f, 11 * -0.5f, 19});      // ry 11 after the odd step
  ExpectPoint(p[3], p[2] + Vec3{0, 0, 2});
}

TEST(LevelSplineGenTest, TheComponentWritesTheTriangleIntoItsTrack) {
  platform::Engine engine;
  platform::GameObject* o = platform::GameObject::Create("track");
  auto* spline = o->AddComponent<platform::TrackSpline>();
  // The generator is never given the spline; being on the same object is what connects the two.
  auto* gen = o->AddComponent<LevelSplineGen>();
  gen->steps = 6;
  gen->GenerateTriangle();
  ASSERT_EQ(spline->pointCount(), 7);
  ExpectPoint(spline->points()[0], {10 * -0.05f, 10 * -0.5f, 20});
  EXPECT_GT(spline->length(), 0);
  gen->autoGenType = LevelSplineGen::GenType::Spiral;
  // OnValidate rebuilds the track by autoGenType, replacing the triangle's points and not adding
  // to them.
  gen->OnValidate();
  EXPECT_EQ(spline->pointCount(), 7) << "six steps and the tail";
  ExpectPoint(spline->points()[0], {10, 0, 20});
}

}  // namespace
}  // namespace quorb
