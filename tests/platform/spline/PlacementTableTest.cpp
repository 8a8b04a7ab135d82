// The placement table and the passes that place many cursors through it: what they give must be
// the track's own place within the table's tolerances, whichever kind of rotations the table
// holds and however the track object stands.
#include "platform/spline/PlacementTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "SplineTestTracks.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/TrackPlacer.h"
#include "platform/spline/TrackSpline.h"

namespace quorb::platform {
namespace {

using testing::DefaultSpiral;
using testing::Dist;
using testing::MakeTrack;
using testing::MakeUser;
using testing::StraightX;

float AngleDegrees(Quat a, Quat b) {
  const float d = std::min(1.0f, std::fabs(Quat::Dot(a, b)));
  return 2 * std::acos(d) * Mathf::Rad2Deg;
}

// Rows joined by half turns of radius 1.25, as the serpentine levels draw them.
std::vector<Vec3> Serpentine() {
  std::vector<Vec3> points{{-8, 0, 0}};
  for (int r = 0; r < 4; ++r) {
    const float y = -2.5f * static_cast<float>(r), from = r % 2 ? 5.5f : -5.5f;
    points.push_back({from, y, 0});
    points.push_back({-from, y, 0});
  }
  return points;
}

// A square with points every unit along its edges, as the square levels draw it: the curve
// takes its corners in a very tight turn.
std::vector<Vec3> Square() {
  std::vector<Vec3> points;
  const Vec3 corners[] = {{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}, {-5, -4, 0}};
  for (int c = 0; c + 1 < 5; ++c)
    for (int k = 0; k < 10; ++k) points.push_back(corners[c] + (corners[c + 1] - corners[c]) * (k / 10.0f));
  points.push_back(corners[4]);
  return points;
}

struct Shape {
  const char* name;
  std::vector<Vec3> points;
};

std::vector<Shape> Shapes() {
  return {{"straight", StraightX(30)}, {"serpentine", Serpentine()}, {"spiral in depth", DefaultSpiral()}, {"square", Square()}};
}

// Every place read from the table, at many distances that fall between its entries, is the
// curve's own to within the table's tolerances.
TEST(PlacementTableTest, PlacesStayWithinTheTolerancesOfTheCurve) {
  int nearest = 0, blended = 0;
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    SplineCurve curve;
    curve.Build(shape.points);
    PlacementTable table;
    table.Build(curve);
    ASSERT_TRUE(table.usable());
    (table.nearestRotations() ? nearest : blended) += 1;
    float worstPosition = 0, worstRotation = 0;
    double u = 0;
    // An irrational step, so the places land anywhere between entries.
    for (double d = 0; d <= curve.length(); d += 0.0137 * std::sqrt(2.0)) {
      const SplineCurve::Frame exact = curve.FrameAtDistance(d, u);
      SplineSample s;
      s.tangent = exact.tangent;
      s.up = exact.up;
      Vec3 p;
      Quat r;
      table.At(d, p, r);
      worstPosition = std::max(worstPosition, Dist(p, exact.position));
      worstRotation = std::max(worstRotation, AngleDegrees(r, s.rotation()));
      ASSERT_NEAR(Quat::Dot(r, r), 1.0f, 1e-5f) << "a rotation off unit length scales what it turns, at " << d;
    }
    EXPECT_LE(worstPosition, PlacementTable::kPositionTolerance);
    EXPECT_LE(worstRotation, PlacementTable::kRotationToleranceDegrees);
  }
  EXPECT_GT(nearest, 0) << "the shapes hold both kinds of rotation tables";
  EXPECT_GT(blended, 0) << "the shapes hold both kinds of rotation tables";
}

// Both kinds of table (the shapes hold both) read a place at or past an end as the curve's own
// there, rotation included.
TEST(PlacementTableTest, DistancesOffTheCurveReadItsEnds) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    SplineCurve curve;
    curve.Build(shape.points);
    PlacementTable table;
    table.Build(curve);
    ASSERT_TRUE(table.usable());
    double u = 0;
    const SplineCurve::Frame start = curve.FrameAtDistance(0, u), end = curve.FrameAtDistance(curve.length(), u);
    struct Case {
      const char* name;
      double distance;
      const SplineCurve::Frame& expected;
    };
    const Case cases[] = {{"behind the start", -4, start},
                          {"far behind", -1e9, start},
                          {"not a number", std::numeric_limits<double>::quiet_NaN(), start},
                          {"at the end", curve.length(), end},
                          {"past the end", curve.length() + 3, end},
                          {"far past", 1e12, end}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Vec3 p;
      Quat r;
      table.At(c.distance, p, r);
      SplineSample s;
      s.tangent = c.expected.tangent;
      s.up = c.expected.up;
      EXPECT_LT(Dist(p, c.expected.position), 1e-4f);
      EXPECT_NEAR(Quat::Dot(r, r), 1.0f, 1e-5f);
      EXPECT_LE(AngleDegrees(r, s.rotation()), PlacementTable::kRotationToleranceDegrees);
    }
  }
}

TEST(PlacementTableTest, CurvesWithoutLengthGetNoTable) {
  const std::vector<Vec3> shapes[] = {{}, {{1, 2, 3}}, {{1, 2, 3}, {1, 2, 3}}};
  for (const std::vector<Vec3>& points : shapes) {
    SplineCurve curve;
    curve.Build(points);
    PlacementTable table;
    table.Build(curve);
    EXPECT_FALSE(table.usable()) << points.size() << " points";
  }
}

// [SECTION] Passes over many cursors

class PlacementPassTest : public ::testing::Test {
 protected:
  Engine engine;
};

// A pass places each cursor where the cursor's own placing would, whatever kind of placer the
// track's pose gives: moved, turned, scaled (placed exactly), or a table of either kind.
TEST_F(PlacementPassTest, PassPlacesAsTheCursorItselfWould) {
  struct Case {
    const char* name;
    std::vector<Vec3> points;
    Vec3 position, euler, scale;
  };
  const Case cases[] = {
      {"moved serpentine", Serpentine(), {1, 2, 3}, {}, Vec3::One()},
      {"turned serpentine", Serpentine(), {0, 1, 0}, {20, 35, 5}, Vec3::One()},
      {"moved square", Square(), {-2, 0, 1}, {}, Vec3::One()},
      {"turned square", Square(), {}, {0, 0, 90}, Vec3::One()},
      {"scaled spiral", DefaultSpiral(), {}, {}, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrackSpline* track = GameObject::Create("track")->AddComponent<TrackSpline>();
    track->transform()->SetPosition(c.position);
    track->transform()->SetEulerAngles(c.euler);
    track->transform()->SetLocalScale(c.scale);
    track->SetPoints(c.points);
    std::vector<PathCursor*> passed, alone;
    for (int i = 0; i < 40; ++i) {
      passed.push_back(MakeUser<PathCursor>(track, "passed"));
      alone.push_back(MakeUser<PathCursor>(track, "alone"));
    }
    const double spacing = track->length() / 41;
    track->Placer().Visit([&](const auto& placer) {
      Transform::StampBlock stamps(passed.size());
      for (size_t i = 0; i < passed.size(); ++i) passed[i]->SetDistance((i + 0.37) * spacing, placer, stamps);
    });
    for (size_t i = 0; i < alone.size(); ++i) {
      alone[i]->SetDistance((i + 0.37) * spacing);
      const Transform* p = passed[i]->transform();
      const Transform* a = alone[i]->transform();
      EXPECT_DOUBLE_EQ(passed[i]->distance(), alone[i]->distance());
      EXPECT_LT(Dist(p->position(), a->position()), 2e-4f) << i;
      EXPECT_LT(AngleDegrees(p->rotation(), a->rotation()), PlacementTable::kRotationToleranceDegrees) << i;
      EXPECT_NEAR(passed[i]->percent(), alone[i]->percent(), 1e-12) << i;
    }
  }
}

// The quick write takes nothing but a plain top-level pose: a cursor whose object hangs under
// another, or whose pose someone listens to, is placed the ordinary way, and ends up where it
// belongs all the same.
TEST_F(PlacementPassTest, CursorsThatNeedMoreThanAPlainWriteArePlacedTheOrdinaryWay) {
  TrackSpline* track = MakeTrack(Serpentine());
  GameObject* holder = GameObject::Create("holder");
  holder->transform()->SetPosition({0, 0, 4});
  holder->transform()->SetEulerAngles({0, 90, 0});
  PathCursor* child = GameObject::Create("child")->AddComponent<PathCursor>();
  child->transform()->SetParent(holder->transform());
  child->SetTrack(track);
  struct Listener : Component {
    int heard = 0;
    void OnTransformChanged(Transform&) override { ++heard; }
  };
  PathCursor* heard = MakeUser<PathCursor>(track, "heard");
  auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
  heard->transform()->SetChangeListener(listener);
  PathCursor* plain = MakeUser<PathCursor>(track, "plain");

  const double d = 7.3;
  const Vec3 expected = track->EvaluateAtDistance(d).position;
  track->Placer().Visit([&](const auto& placer) {
    Transform::StampBlock stamps(3);
    EXPECT_FALSE(child->TrySetDistance(d, placer, stamps)) << "under another object";
    EXPECT_FALSE(heard->TrySetDistance(d, placer, stamps)) << "listened to";
    EXPECT_EQ(listener->heard, 0) << "a refused quick write changes nothing";
    EXPECT_TRUE(plain->TrySetDistance(d, placer, stamps));
    child->SetDistance(d, placer, stamps);
    heard->SetDistance(d, placer, stamps);
  });
  for (PathCursor* c : {child, heard, plain}) {
    SCOPED_TRACE(c->gameObject()->name);
    EXPECT_DOUBLE_EQ(c->distance(), d);
    EXPECT_LT(Dist(c->transform()->position(), expected), 2e-4f);
  }
  EXPECT_EQ(listener->heard, 1);
}

// Whether a pass may read a cursor's distance as it stands follows every change of the cursor's
// mode, value and track; a quick write to a cursor it may not read changes nothing.
TEST_F(PlacementPassTest, APassReadsADistanceOnlyWhereTheCursorHoldsOneOnItsTrack) {
  struct Case {
    const char* name;
    void (*change)(PathCursor& cursor, TrackSpline& other);
    bool holdsOnTrack, holdsOnOther;
    double held;  // the distance read where it holds one
  };
  const Case cases[] = {
      {"bound, in distance mode", [](PathCursor&, TrackSpline&) {}, true, false, 4},
      {"in percent mode", [](PathCursor& c, TrackSpline&) { c.SetMode(PathCursor::Mode::Percent); }, false, false, 0},
      {"in percent mode and back",
       [](PathCursor& c, TrackSpline&) {
         c.SetMode(PathCursor::Mode::Percent);
         c.SetMode(PathCursor::Mode::Distance);
       },
       true, false, 4},
      {"given a percent in distance mode", [](PathCursor& c, TrackSpline&) { c.SetPercent(0.25); }, true, false, 2.5},
      {"moved to another track", [](PathCursor& c, TrackSpline& other) { c.SetTrack(&other); }, false, true, 4},
      {"unbound", [](PathCursor& c, TrackSpline&) { c.SetTrack(nullptr); }, false, false, 0},
      {"unbound in percent mode",
       [](PathCursor& c, TrackSpline&) {
         c.SetMode(PathCursor::Mode::Percent);
         c.SetTrack(nullptr);
       },
       false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrackSpline* track = MakeTrack(StraightX(10));
    TrackSpline* other = MakeTrack(StraightX(20));
    PathCursor* cursor = MakeUser<PathCursor>(track, "cursor");
    cursor->SetDistance(4);
    c.change(*cursor, *other);
    const Vec3 before = cursor->transform()->position();
    const double distanceBefore = cursor->distance();

    track->Placer().Visit([&](const auto& placer) {
      EXPECT_EQ(cursor->HoldsDistanceOn(placer), c.holdsOnTrack);
      if (c.holdsOnTrack) {
        EXPECT_NEAR(cursor->heldDistance(), c.held, 1e-9);
      }
      Transform::StampBlock stamps(1);
      EXPECT_EQ(cursor->TrySetDistance(6, placer, stamps), c.holdsOnTrack);
    });
    other->Placer().Visit([&](const auto& placer) {
      EXPECT_EQ(cursor->HoldsDistanceOn(placer), c.holdsOnOther);
      if (c.holdsOnOther) {
        EXPECT_NEAR(cursor->heldDistance(), c.held, 1e-9);
      }
    });
    TrackPlacer{}.Visit([&](const auto& placer) { EXPECT_FALSE(cursor->HoldsDistanceOn(placer)) << "a placer of no track"; });

    if (c.holdsOnTrack) {
      EXPECT_DOUBLE_EQ(cursor->distance(), 6);
      EXPECT_LT(Dist(cursor->transform()->position(), {6, 0, 0}), 1e-4f);
    } else {
      EXPECT_DOUBLE_EQ(cursor->distance(), distanceBefore) << "a refused quick write changes nothing";
      EXPECT_EQ(cursor->transform()->position(), before);
    }
  }
}

// A cursor the pass cannot read as a distance on its track (percent mode, another track) is set
// as SetDistance would set it.
TEST_F(PlacementPassTest, CursorsInPercentModeOrOnAnotherTrackAreSetAsAlone) {
  TrackSpline* track = MakeTrack(StraightX(10));
  TrackSpline* other = MakeTrack(StraightX(20));
  PathCursor* percent = MakeUser<PathCursor>(track, "percent");
  percent->SetMode(PathCursor::Mode::Percent);
  PathCursor* elsewhere = MakeUser<PathCursor>(other, "elsewhere");
  track->Placer().Visit([&](const auto& placer) {
    EXPECT_FALSE(percent->HoldsDistanceOn(placer));
    EXPECT_FALSE(elsewhere->HoldsDistanceOn(placer));
    Transform::StampBlock stamps(2);
    percent->SetDistance(4, placer, stamps);
    elsewhere->SetDistance(15, placer, stamps);
  });
  EXPECT_DOUBLE_EQ(percent->percent(), 0.4);
  EXPECT_LT(Dist(percent->transform()->position(), {4, 0, 0}), 1e-4f);
  EXPECT_DOUBLE_EQ(elsewhere->distance(), 15);
  EXPECT_LT(Dist(elsewhere->transform()->position(), {15, 0, 0}), 1e-4f) << "placed on its own track";
}

// Pose stamps tell a cache whether a pose it was made from still holds: a pass that takes its
// stamps in a block must still give every write a stamp no other write has, also when it writes
// more than it took or other writes come between.
TEST_F(PlacementPassTest, StampsOfAPassAreNeverGivenTwice) {
  std::vector<Transform*> all;
  for (int i = 0; i < 6; ++i) all.push_back(GameObject::Create("t")->transform());
  std::vector<std::uint64_t> seen;
  Transform::StampBlock stamps(3);
  for (int i = 0; i < 5; ++i) {
    Transform* t = all[static_cast<size_t>(i)];
    const Vec3 p{static_cast<float>(i), 0, 0};
    const bool quick = t->TrySetPositionAndRotation(p, Quat::Identity(), stamps);
    EXPECT_EQ(quick, i < 3) << "the block holds three stamps";
    if (!quick) t->SetPositionAndRotation(p, Quat::Identity(), stamps);
    seen.push_back(t->poseStamp());
    all[5]->SetLocalPosition({0, static_cast<float>(i), 0});  // an ordinary write in between
    seen.push_back(all[5]->poseStamp());
  }
  EXPECT_TRUE(stamps.empty());
  std::vector<std::uint64_t> sorted = seen;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a stamp was given twice";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(all[static_cast<size_t>(i)]->position().x, static_cast<float>(i));
}

}  // namespace
}  // namespace quorb::platform
