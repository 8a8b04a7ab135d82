/*
 * Checks TrackSpline, the component that places a curve in the world through its object's
 * transform and keeps a list of the users bound to it. Queries by percent or distance return
 * world-space samples, and Project goes the other way. Position and rotation are followed at query
 * time, but lengths are measured when the track is built, so a change of scale needs Rebuild().
 * Setting points or rebuilding also refreshes bound users such as PathCursor and TubeMesh, and
 * destroying either side must undo the link.
 */
#include "platform/spline/TrackSpline.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "SplineTestTracks.h"
#include "platform/spline/TubeMesh.h"

namespace quorb::platform {
namespace {

using testing::DefaultSpiral;
using testing::Dist;
using testing::MakeTrack;
using testing::MakeUser;
using testing::StraightX;

constexpr float kFrame = 1.0f / 60.0f;

class TrackSplineTest : public ::testing::Test {
 protected:
  Engine engine;
};

// Local placement of an object in the table below. Members left out keep the identity: no offset,
// no turn and a scale of one.
struct Pose {
  Vec3 position;
  Vec3 euler;
  Vec3 scale = Vec3::One();
};

TEST_F(TrackSplineTest, WorldResultsGoThroughTheObjectsTransform) {
  struct Case {
    const char* name;
    std::optional<Pose> parent;
    Pose own;
    double length;  // of the local 10-unit straight track, in world units
  };
  const Case cases[] = {
      {"identity", {}, {}, 10},
      {"moved", {}, {{3, -2, 5}, {}}, 10},
      {"turned about y", {}, {{}, {0, 90, 0}}, 10},
      {"turned about two axes", {}, {{1, 1, 1}, {30, 45, 0}}, 10},
      {"scaled twice", {}, {{}, {}, {2, 2, 2}}, 20},
      {"stretched along the track", {}, {{}, {}, {2, 1, 1}}, 20},
      {"stretched across the track", {}, {{}, {}, {1, 3, 1}}, 10},
      {"under a moved, turned, halved parent", Pose{{5, 0, 0}, {0, 0, 90}, {0.5f, 0.5f, 0.5f}}, {{0, 2, 0}, {0, 30, 0}},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create("track");
    if (c.parent) {
      GameObject* parent = GameObject::Create("parent");
      parent->transform()->SetLocalPosition(c.parent->position);
      parent->transform()->SetLocalEulerAngles(c.parent->euler);
      parent->transform()->SetLocalScale(c.parent->scale);
      go->transform()->SetParent(parent->transform(), false);
    }
    go->transform()->SetLocalPosition(c.own.position);
    go->transform()->SetLocalEulerAngles(c.own.euler);
    go->transform()->SetLocalScale(c.own.scale);
    // The transform is set before the points, because SetPoints measures the length under the
    // scale in force at that moment.
    TrackSpline* track = go->AddComponent<TrackSpline>();
    track->SetPoints(StraightX(10));
    const Transform* xf = go->transform();

    EXPECT_NEAR(track->length(), c.length, 1e-4);
    // The expected direction comes from two transformed points and not from the track, so the
    // check does not rely on the code under test.
    const Vec3 direction = (xf->TransformPoint({1, 0, 0}) - xf->TransformPoint({})).Normalized();
    for (double d : {0.0, 0.25 * c.length, 0.7 * c.length, c.length}) {
      SCOPED_TRACE(d);
      const SplineSample s = track->EvaluateAtDistance(d);
      // Turns a world distance back into a local x. With scale 2 the length is 20, so d = 14 gives
      // local x = 7, which the transform takes to world x = 14.
      const Vec3 expected = xf->TransformPoint({static_cast<float>(10 * d / c.length), 0, 0});
      EXPECT_LT(Dist(s.position, expected), 1e-4f);
      EXPECT_LT(Dist(s.tangent, direction), 1e-4f);
      // Up must be perpendicular to the tangent in world space, after the transform, including the
      // cases with uneven scale.
      EXPECT_NEAR(Vec3::Dot(s.up, s.tangent), 0, 1e-4);
      EXPECT_NEAR(s.percent, d / c.length, 1e-6);
      EXPECT_NEAR(track->Project(expected).distance, d, 1e-4);
    }
  }
}

TEST_F(TrackSplineTest, MovingIsFollowedAtOnceAndScalingAfterRebuild) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathCursor* cursor = MakeUser<PathCursor>(track);
  cursor->SetDistance(4);

  track->transform()->SetPosition({0, 3, 0});
  EXPECT_LT(Dist(track->EvaluateAtDistance(4).position, {4, 3, 0}), 1e-5f);

  track->transform()->SetLocalScale({2, 2, 2});
  // The scale is already 2, but the stored length stays at 10 until the rebuild below.
  EXPECT_NEAR(track->length(), 10, 1e-5) << "lengths are measured when the track is built";
  track->Rebuild();
  EXPECT_NEAR(track->length(), 20, 1e-5);
  EXPECT_DOUBLE_EQ(cursor->distance(), 4) << "a distance-mode cursor keeps its distance";
  // After the rebuild, distance 4 is local x = 2, which scale 2 takes back to world x = 4. The
  // cursor has moved there without a call of its own, and its percent becomes 4 / 20 = 0.2.
  EXPECT_LT(Dist(cursor->transform()->position(), {4, 3, 0}), 1e-5f);
  EXPECT_NEAR(cursor->percent(), 0.2, 1e-6);
}

// Places are kept in step with the whole parent chain, changed in any order between queries.
TEST_F(TrackSplineTest, PlacesFollowEveryChangeOnTheParentChain) {
  GameObject* outer = GameObject::Create("outer");
  GameObject* inner = GameObject::Create("inner");
  inner->transform()->SetParent(outer->transform());
  TrackSpline* track = MakeTrack(StraightX(10));
  track->transform()->SetParent(inner->transform());
  PathCursor* cursor = MakeUser<PathCursor>(track);
  cursor->SetDistance(4);
  EXPECT_LT(Dist(cursor->transform()->position(), {4, 0, 0}), 1e-5f);

  outer->transform()->SetPosition({0, 0, 5});
  // Moving the track's parents does not move the cursor by itself. Setting the same distance again
  // must place it afresh, so SetDistance cannot skip a value that has not changed.
  cursor->SetDistance(4);
  EXPECT_LT(Dist(cursor->transform()->position(), {4, 0, 5}), 1e-5f) << "outer moved";

  // A quarter turn about y takes local +x to world -z. Distance 4 becomes (0, 0, -4), and the
  // outer offset of 5 brings it to z = 1.
  inner->transform()->SetLocalEulerAngles({0, 90, 0});
  cursor->SetDistance(4);
  EXPECT_LT(Dist(cursor->transform()->position(), {0, 0, 1}), 1e-5f) << "inner turned";
  EXPECT_LT(Dist(cursor->transform()->forward(), {0, 0, -1}), 1e-5f);

  // Passing false keeps the track's local pose, so leaving the inner object drops its quarter turn
  // and only the outer offset remains.
  track->transform()->SetParent(outer->transform(), false);
  cursor->SetDistance(4);
  EXPECT_LT(Dist(cursor->transform()->position(), {4, 0, 5}), 1e-5f) << "reparented";
  EXPECT_LT(Dist(cursor->transform()->forward(), {1, 0, 0}), 1e-5f);

  // There is no rebuild here, so the length is still 10 and distance 4 is still local x = 4, which
  // the doubled parent shows at world x = 8.
  outer->transform()->SetLocalScale({2, 2, 2});
  cursor->SetDistance(4);
  EXPECT_LT(Dist(cursor->transform()->position(), {8, 0, 5}), 1e-5f) << "outer scaled";
  outer->transform()->SetLocalScale({1, 1, 1});
  outer->transform()->SetLocalScale({1, 1, 1});  // the same value again
  cursor->SetDistance(4);
  EXPECT_LT(Dist(cursor->transform()->position(), {4, 0, 5}), 1e-5f) << "scaled back";

  // A parent destroyed and another made in its place (perhaps at the same address).
  track->transform()->SetParent(nullptr, false);
  // The track was detached first, so it is not below the object being destroyed and can be given a
  // new parent afterwards.
  GameObject::Destroy(outer);
  engine.Frame(1.0f / 60);
  GameObject* other = GameObject::Create("other");
  other->transform()->SetPosition({0, 3, 0});
  // If the new parent reuses the old address, comparing addresses alone would not reveal the
  // change, and a remembered placement would be wrong.
  track->transform()->SetParent(other->transform(), false);
  cursor->SetDistance(4);
  EXPECT_LT(Dist(cursor->transform()->position(), {4, 3, 0}), 1e-5f) << "new parent";
}

TEST_F(TrackSplineTest, LengthBetweenTwoPercents) {
  TrackSpline* track = MakeTrack(DefaultSpiral());
  const double total = track->length();
  struct Case {
    double from, to, expected;
  };
  // The order of the two percents does not matter, and values outside 0 to 1 are clamped: -1 to 2
  // measures the whole track and not three times its length.
  const Case cases[] = {
      {0, 1, total}, {0.25, 0.75, total / 2}, {0.75, 0.25, total / 2}, {-1, 2, total}, {0.3, 0.3, 0}, {0, 0.1, total / 10},
  };
  for (const Case& c : cases) EXPECT_NEAR(track->CalculateLength(c.from, c.to), c.expected, 1e-9 * total) << c.from << " " << c.to;
  EXPECT_NEAR(track->CalculateLength(), total, 1e-12);
}

TEST_F(TrackSplineTest, DistancePercentDistanceRoundTripThroughPlacesOnTheSpiral) {
  TrackSpline* track = MakeTrack(DefaultSpiral());
  const double total = track->length();
  for (int i = 0; i <= 1000; ++i) {
    const double d = total * i / 1000.0;
    const SplineSample s = track->EvaluateAtDistance(d);
    // Checks the two conversions by themselves, so a failure here can be told apart from one in
    // the projection below.
    EXPECT_NEAR(track->DistanceAtPercent(track->PercentAtDistance(d)), d, 1e-4 * total);
    // Through the place: the projection of the evaluated point must come back to d.
    ASSERT_NEAR(track->Project(s.position).distance, d, 1e-4 * total) << "at " << d;
  }
}

TEST_F(TrackSplineTest, RebuildingATrackRebuildsItsUsers) {
  TrackSpline* track = MakeTrack(StraightX(10));
  PathCursor* byDistance = MakeUser<PathCursor>(track);
  byDistance->SetDistance(4);
  PathCursor* byPercent = MakeUser<PathCursor>(track);
  byPercent->SetMode(PathCursor::Mode::Percent);
  byPercent->SetPercent(0.5);
  TubeMesh* tube = MakeUser<TubeMesh>(track);
  tube->Rebuild();
  const auto version = tube->mesh().version;
  ASSERT_EQ(track->users().size(), 3u);

  // This one call must refresh all three users. The distance cursor stays at 4 units, while the
  // percent cursor goes to half of the new length, 10.
  track->SetPoints(StraightX(20));
  EXPECT_LT(Dist(byDistance->transform()->position(), {4, 0, 0}), 1e-5f);
  EXPECT_LT(Dist(byPercent->transform()->position(), {10, 0, 0}), 1e-5f);
  EXPECT_GT(tube->mesh().version, version);
  float maxX = 0;
  // The tube's object has not been moved, so its local positions can be read as world positions.
  // The farthest ring must reach the new end at 20.
  for (Vec3 p : tube->mesh().positions) maxX = std::max(maxX, p.x);
  EXPECT_NEAR(maxX, 20, 1e-4);
}

TEST_F(TrackSplineTest, UsersFollowRebindingAndDestructionOnEitherSide) {
  TrackSpline* a = MakeTrack(StraightX(10));
  TrackSpline* b = MakeTrack(StraightX(20));
  PathCursor* cursor = MakeUser<PathCursor>(a);
  PathCursor* other = MakeUser<PathCursor>(a);
  // Binding to another track must also take the cursor off the first track's list, or that track
  // would go on rebuilding a user it no longer has.
  cursor->SetTrack(b);
  EXPECT_EQ(a->users(), std::vector<SplineUser*>{other});
  EXPECT_EQ(b->users(), std::vector<SplineUser*>{cursor});
  cursor->SetTrack(b);
  EXPECT_EQ(b->users().size(), 1u) << "binding twice lists once";

  // A destroyed user must leave the track's list, which holds plain pointers. The check comes
  // after a frame has run.
  GameObject::Destroy(other->gameObject());
  engine.Frame(kFrame);
  EXPECT_TRUE(a->users().empty());

  // The other direction: when the track goes, the surviving cursor's pointer must become null and
  // not dangle.
  GameObject::Destroy(b->gameObject());
  engine.Frame(kFrame);
  EXPECT_EQ(cursor->track(), nullptr);
  cursor->SetDistance(3);  // no track: kept, nothing placed
  cursor->Rebuild();
  EXPECT_DOUBLE_EQ(cursor->distance(), 3);
  EXPECT_DOUBLE_EQ(cursor->percent(), 0);
}

TEST_F(TrackSplineTest, EmptyAndSinglePointTracksStandAtTheirObject) {
  TrackSpline* empty = MakeTrack({});
  empty->transform()->SetPosition({1, 2, 3});
  EXPECT_EQ(empty->length(), 0);
  EXPECT_LT(Dist(empty->Evaluate(0.5).position, {1, 2, 3}), 1e-6f);
  // With zero length there is nothing to divide by, so percent must be exactly 0. A NaN would fail
  // this comparison.
  EXPECT_EQ(empty->Project({9, 9, 9}).percent, 0);

  TrackSpline* single = MakeTrack({{1, 0, 0}});
  single->transform()->SetPosition({0, 5, 0});
  EXPECT_LT(Dist(single->Evaluate(1).position, {1, 5, 0}), 1e-6f);
  PathCursor* cursor = MakeUser<PathCursor>(single);
  // The distance lies beyond a track of length 0, so the cursor stands on the only point: local
  // (1, 0, 0) plus the object's (0, 5, 0).
  cursor->SetDistance(7);
  EXPECT_DOUBLE_EQ(cursor->percent(), 0);
  EXPECT_LT(Dist(cursor->transform()->position(), {1, 5, 0}), 1e-6f);
}

}  // namespace
}  // namespace quorb::platform
