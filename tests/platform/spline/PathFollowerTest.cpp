/*
 * Runs a PathFollower along a straight track and checks where its speed, the follow switch, the
 * time scale and the track's ends leave it. It moves inside engine.Frame by game time, while
 * SetPercent and new track points place it at once. The steps of the first test build on each
 * other, each starting where the last one stopped.
 */
#include "platform/spline/PathFollower.h"

#include <gtest/gtest.h>

#include "SplineTestTracks.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace quorb::platform {
namespace {

using testing::Dist;
using testing::MakeTrack;
using testing::MakeUser;
using testing::StraightX;

constexpr float kFrame = 1.0f / 60.0f;

class PathFollowerTest : public ::testing::Test {
 protected:
  void RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just below a whole number does
    // not lose one in the cast.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) engine.Frame(kFrame);
  }
  Engine engine;
};

TEST_F(PathFollowerTest, MovesAtItsSpeedAndStopsWhenFollowIsOff) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathFollower* follower = MakeUser<PathFollower>(track);
  follower->followSpeed = 2;
  follower->SetPercent(0);

  RunSeconds(1);
  // 2 units a second for 1 s on a track of 10 is 0.2; the tolerance takes up the rounding of 60
  // small steps.
  EXPECT_NEAR(follower->percent(), 0.2, 1e-4);
  EXPECT_LT(Dist(follower->transform()->position(), {2, 0, 0}), 1e-3f);
  EXPECT_LT(Dist(follower->transform()->forward(), {1, 0, 0}), 1e-5f);

  follower->follow = false;
  RunSeconds(1);
  EXPECT_NEAR(follower->percent(), 0.2, 1e-4);

  Time::SetTimeScale(0);
  follower->follow = true;
  RunSeconds(1);
  EXPECT_NEAR(follower->percent(), 0.2, 1e-4) << "game time stands still";
  Time::SetTimeScale(1);

  // From 2, five seconds at speed 2 would reach 12, so the follower has to be held at 10.
  RunSeconds(5);
  EXPECT_DOUBLE_EQ(follower->percent(), 1) << "stops exactly at the end";
  EXPECT_LT(Dist(follower->transform()->position(), {10, 0, 0}), 1e-5f);

  follower->followSpeed = -4;
  RunSeconds(1);
  // Back from the end: 10 - 4 * 1 = 6, or 0.6 of the track.
  EXPECT_NEAR(follower->percent(), 0.6, 1e-4) << "a negative speed runs back";
}

TEST_F(PathFollowerTest, SetPercentPlacesAtOnceAndRebuildKeepsThePercent) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathFollower* follower = MakeUser<PathFollower>(track);
  follower->follow = false;
  follower->SetPercent(0.3);
  EXPECT_LT(Dist(follower->transform()->position(), {3, 0, 0}), 1e-5f);
  follower->SetPercent(-1);
  EXPECT_DOUBLE_EQ(follower->percent(), 0);
  follower->SetPercent(0.5);
  track->SetPoints(StraightX(40));
  // The percent of 0.5 is kept on the longer track: 0.5 * 40 = 20.
  EXPECT_LT(Dist(follower->transform()->position(), {20, 0, 0}), 1e-5f);
}

}  // namespace
}  // namespace quorb::platform
