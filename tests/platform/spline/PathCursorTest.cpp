/*
 * Checks how a PathCursor turns a distance or a percent into a place on a track and moves its
 * transform there. New values, modes, tracks and track points take effect at once, so no test runs
 * a frame. Most tests use a straight track of 10 units along x, where distance, ten times the
 * percent and world x agree; the spiral is there for rotation.
 */
#include "platform/spline/PathCursor.h"

#include <gtest/gtest.h>

#include "SplineTestTracks.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

using testing::DefaultSpiral;
using testing::Dist;
using testing::MakeTrack;
using testing::MakeUser;
using testing::StraightX;

class PathCursorTest : public ::testing::Test {
 protected:
  // No test calls it, but the game objects made here need a living engine.
  Engine engine;
};

TEST_F(PathCursorTest, DistanceModeKeepsTheDistanceAndClampsThePlace) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathCursor* cursor = MakeUser<PathCursor>(track);
  ASSERT_EQ(cursor->mode(), PathCursor::Mode::Distance);
  struct Case {
    const char* name;
    double distance;
    double percent;
    float x;
  };
  // The distance is kept as given while percent and place are clamped: 13.5 reads back as 13.5,
  // yet gives percent 1 and x = 10.
  const Case cases[] = {
      {"behind the start", -3, 0, 0},   {"at the start", 0, 0, 0},         {"inside", 4, 0.4, 4},
      {"at the end", 10, 1, 10},        {"past the end", 13.5, 1, 10},     {"far behind", -1e6, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cursor->SetDistance(c.distance);
    EXPECT_DOUBLE_EQ(cursor->distance(), c.distance);
    EXPECT_NEAR(cursor->percent(), c.percent, 1e-9);
    EXPECT_LT(Dist(cursor->transform()->position(), {c.x, 0, 0}), 1e-5f);
    EXPECT_NEAR(cursor->result().percent, c.percent, 1e-9);
  }
}

TEST_F(PathCursorTest, PercentModeKeepsThePercentWhenTheTrackChanges) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathCursor* cursor = MakeUser<PathCursor>(track);
  cursor->SetMode(PathCursor::Mode::Percent);
  cursor->SetPercent(0.25);
  EXPECT_DOUBLE_EQ(cursor->distance(), 2.5);
  cursor->SetPercent(1.5);
  EXPECT_DOUBLE_EQ(cursor->percent(), 1);
  cursor->SetDistance(-2);
  // In this mode the percent is what is stored, so -2 is clamped to 0 first and the distance read
  // back is 0, where distance mode would still say -2.
  EXPECT_DOUBLE_EQ(cursor->percent(), 0) << "a percent-mode cursor keeps the clamped percent";
  EXPECT_DOUBLE_EQ(cursor->distance(), 0);

  cursor->SetPercent(0.5);
  // The track becomes three times as long. Keeping the percent moves the cursor to 0.5 * 30 = 15;
  // keeping the old distance would have left it at 5.
  track->SetPoints(StraightX(30));
  EXPECT_DOUBLE_EQ(cursor->percent(), 0.5);
  EXPECT_LT(Dist(cursor->transform()->position(), {15, 0, 0}), 1e-5f);
}

TEST_F(PathCursorTest, SwitchingModeKeepsThePlace) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathCursor* cursor = MakeUser<PathCursor>(track);
  cursor->SetDistance(6);
  cursor->SetMode(PathCursor::Mode::Percent);
  EXPECT_NEAR(cursor->percent(), 0.6, 1e-12);
  cursor->SetMode(PathCursor::Mode::Distance);
  EXPECT_NEAR(cursor->distance(), 6, 1e-12);
  EXPECT_LT(Dist(cursor->transform()->position(), {6, 0, 0}), 1e-5f);
}

TEST_F(PathCursorTest, ValueSetBeforeATrackIsBoundIsPlacedWhenItArrives) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathCursor* cursor = GameObject::Create("cursor")->AddComponent<PathCursor>();
  // Without a track there is no length to turn 0.5 into a distance, so the percent itself has to
  // be held until SetTrack can make it 0.5 * 10 = 5.
  cursor->SetPercent(0.5);
  EXPECT_EQ(cursor->transform()->position(), Vec3{}) << "nothing to place on yet";
  cursor->SetTrack(track);
  EXPECT_DOUBLE_EQ(cursor->distance(), 5);
  EXPECT_LT(Dist(cursor->transform()->position(), {5, 0, 0}), 1e-5f);
}

TEST_F(PathCursorTest, RotationRunsAlongTheTangent) {
  TrackSpline* track = MakeTrack(DefaultSpiral());
  PathCursor* cursor = MakeUser<PathCursor>(track);
  // Starting at 0.5 keeps the sample behind the cursor on the track. The two samples lie 0.02
  // apart around d, and the line between them stands in for the tangent.
  for (double d = 0.5; d < track->length(); d += 7.3) {
    cursor->SetDistance(d);
    const Vec3 ahead = track->EvaluateAtDistance(d + 0.01).position;
    const Vec3 behind = track->EvaluateAtDistance(d - 0.01).position;
    const Vec3 direction = (ahead - behind).Normalized();
    // A dot product above 0.9999 allows about 0.8 degrees between the two directions.
    EXPECT_GT(Vec3::Dot(cursor->transform()->forward(), direction), 0.9999f) << d;
    EXPECT_LT(Dist(cursor->transform()->up(), cursor->result().up), 1e-4f) << d;
  }
}

TEST_F(PathCursorTest, PlacesAChildCursorInWorldSpace) {
  TrackSpline* track = MakeTrack(StraightX(10));
  GameObject* holder = GameObject::Create("holder");
  holder->transform()->SetPosition({0, 0, 4});
  holder->transform()->SetEulerAngles({0, 90, 0});
  PathCursor* cursor = GameObject::Create("cursor")->AddComponent<PathCursor>();
  cursor->transform()->SetParent(holder->transform());
  cursor->SetTrack(track);
  cursor->SetDistance(3);
  // The holder's move and turn must be cancelled out. Written as a local pose, (3, 0, 0) would
  // land at (0, 0, 1), and the tangent's quarter turn would add to the holder's and face the
  // cursor along -z.
  EXPECT_LT(Dist(cursor->transform()->position(), {3, 0, 0}), 1e-5f);
  EXPECT_LT(Dist(cursor->transform()->forward(), {1, 0, 0}), 1e-5f);
}

TEST_F(PathCursorTest, ClipPercentIsThePlaceWithinTheClipRange) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathCursor* cursor = MakeUser<PathCursor>(track);
  struct Case {
    double from, to, trackPercent, clipped;
  };
  // Inside the range the result is (percent - from) / (to - from): 0.4 in 0.2..0.6 gives 0.2 / 0.4
  // = 0.5. Outside it is clamped to 0 or 1. An empty range gives 0 and not a division by zero, and
  // -1..2 acts as 0..1, so 0.3 stays 0.3.
  const Case cases[] = {
      {0, 1, 0.37, 0.37},  {0.2, 0.6, 0.2, 0},   {0.2, 0.6, 0.4, 0.5}, {0.2, 0.6, 0.6, 1},
      {0.2, 0.6, 0.1, 0},  {0.2, 0.6, 0.9, 1},   {0.5, 0.5, 0.5, 0},   {-1, 2, 0.3, 0.3},
  };
  for (const Case& c : cases) {
    cursor->SetClipRange(c.from, c.to);
    EXPECT_NEAR(cursor->ClipPercent(c.trackPercent), c.clipped, 1e-12) << c.from << ".." << c.to << " at " << c.trackPercent;
  }
  cursor->SetClipRange(0.2, 0.6);
  // The way back: 0.2 + 0.5 * (0.6 - 0.2) = 0.4.
  EXPECT_NEAR(cursor->UnclipPercent(0.5), 0.4, 1e-12);
  cursor->SetDistance(4);
  EXPECT_NEAR(cursor->ClipPercent(cursor->percent()), 0.5, 1e-9);
  EXPECT_LT(Dist(cursor->transform()->position(), {4, 0, 0}), 1e-5f) << "the clip range does not move the cursor";
}

}  // namespace
}  // namespace quorb::platform
