/*
 * Checks TrackProjector, which finds the place on a track nearest to its own object and reports it
 * as a percent, a distance and a sample. The flow is to bind a track, move the object or its
 * parent, call Project() and read the results, which stay as they were until that call. One test
 * places the projector at known offsets from a transformed spiral; the other covers binding, a
 * moving parent and held results.
 */
#include "platform/spline/TrackProjector.h"

#include <gtest/gtest.h>

#include "SplineTestTracks.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

using testing::DefaultSpiral;
using testing::MakeTrack;
using testing::MakeUser;
using testing::StraightX;

class TrackProjectorTest : public ::testing::Test {
 protected:
  // Objects are created through static calls that take no engine, so the fixture holds one that
  // exists before the test body starts and outlasts it.
  Engine engine;
};

TEST_F(TrackProjectorTest, FindsTheNearestPlaceOnAndOffTheTrack) {
  TrackSpline* track = MakeTrack(DefaultSpiral());
  // Turned and moved, so the projection must go through the transform.
  track->transform()->SetPosition({1, -2, 3});
  track->transform()->SetEulerAngles({10, 20, 30});
  TrackProjector* projector = MakeUser<TrackProjector>(track);
  const double total = track->length();
  struct Case {
    const char* name;
    double percent;   // where the probe is taken on the track
    float side;       // offset across the track
    float along;      // offset along the tangent
    double expected;  // percent that the projection must report
  };
  const Case cases[] = {
      {"on the track at the start", 0, 0, 0, 0},
      {"on the track near the start", 0.013, 0, 0, 0.013},
      {"on the track in the middle", 0.5, 0, 0, 0.5},
      {"on the track at a sharp turn", 1.0 / 24, 0, 0, 1.0 / 24},
      {"on the track near the end", 0.987, 0, 0, 0.987},
      {"beside the track", 0.3, 0.6f, 0, 0.3},
      {"on the other side", 0.7, -0.6f, 0, 0.7},
      {"before the start", 0, 0, -4, 0},
      {"past the end", 1, 0, 0.2f, 1},  // the spiral winds back near its end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SplineSample on = track->Evaluate(c.percent);
    const Vec3 side = Vec3::Cross(on.up, on.tangent).Normalized();
    // The probe is built from world-space samples, so the expected percent is known beforehand. A
    // sideways shift must leave it unchanged, while a shift along the tangent past an end must be
    // clamped to 0 or 1.
    projector->transform()->SetPosition(on.position + side * c.side + on.tangent * c.along);
    projector->Project();
    EXPECT_NEAR(projector->percent(), c.expected, 1e-4);
    // Percent and distance must describe the same place: the length from the start up to the
    // reported percent has to equal the reported distance.
    EXPECT_NEAR(projector->distance(), track->CalculateLength(0, projector->percent()), 1e-4 * total);
    EXPECT_LT(testing::Dist(projector->result().position, track->Evaluate(c.expected).position), 1e-2f);
  }
}

TEST_F(TrackProjectorTest, ProjectsWhenBoundAndRidesAlongAsAChild) {
  TrackSpline* track = MakeTrack(StraightX(10));
  GameObject* carrier = GameObject::Create("projectile");
  carrier->transform()->SetPosition({2, 3, 0});
  TrackProjector* projector = GameObject::Create("projector")->AddComponent<TrackProjector>();
  // Passing false keeps the local position at zero, so the projector sits exactly on the carrier.
  // This comes before SetTrack because binding projects at once and must already see x = 2.
  projector->transform()->SetParent(carrier->transform(), false);
  projector->SetTrack(track);
  EXPECT_NEAR(projector->distance(), 2, 1e-5) << "binding projects at once";

  // The nearest place on the x axis depends on x alone, so after Project() this gives 7.5 of 10
  // units, or 0.75, whatever the height.
  carrier->transform()->SetPosition({7.5f, -1, 0});
  EXPECT_NEAR(projector->distance(), 2, 1e-5) << "results hold until the next projection";
  projector->Project();
  EXPECT_NEAR(projector->distance(), 7.5, 1e-5);
  EXPECT_NEAR(projector->percent(), 0.75, 1e-6);
  EXPECT_EQ(projector->transform()->localPosition(), Vec3{}) << "projecting does not move the projector";
}

}  // namespace
}  // namespace quorb::platform
