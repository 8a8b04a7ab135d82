/*
 * Checks TubeMesh, which sweeps a ring of vertices along the clipped part of a track and joins
 * neighbouring rings with triangles. Clip range, ring spacing and thickness keys decide where the
 * rings stand and how wide they are. Changed settings reach the mesh through Rebuild(), or at the
 * end of a frame while autoUpdate is on, and each rebuild raises the mesh version. The tests read
 * positions, normals and indices back and compare them with the track.
 */
#include "platform/spline/TubeMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SplineTestTracks.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

using testing::DefaultSpiral;
using testing::MakeTrack;
using testing::MakeUser;
using testing::StraightX;

constexpr float kFrame = 1.0f / 60.0f;

// Distance of a point from the x axis, where the straight test track runs.
float OffAxis(Vec3 p) { return std::sqrt(p.y * p.y + p.z * p.z); }

class TubeMeshTest : public ::testing::Test {
 protected:
  // Runs after the members are constructed, so the engine exists before objects are made. Nothing
  // is built here: a test has to call Rebuild() or run a frame before it reads the mesh.
  void SetUp() override {
    track = MakeTrack(StraightX(10));
    tube = MakeUser<TubeMesh>(track, "tube");
    tube->radius = 0.5f;
    tube->sides = 8;
    tube->ringSpacing = 1;
  }
  Engine engine;
  TrackSpline* track = nullptr;
  TubeMesh* tube = nullptr;
};

TEST_F(TubeMeshTest, BuildsRingsOverTheClipRange) {
  tube->SetClipRange(0.2, 0.7);
  tube->Rebuild();
  const MeshData& m = tube->mesh();
  const size_t rings = 6;  // 5 units at one per unit, both ends included
  // Eight sides take nine vertices per ring, one more than the sides, which makes 54 here. Each
  // side between two rings is two triangles, so the index count is 5 * 8 * 6 = 240, with nothing
  // left over for end caps.
  ASSERT_EQ(m.positions.size(), rings * 9);
  EXPECT_EQ(m.normals.size(), m.positions.size());
  EXPECT_EQ(m.uvs.size(), m.positions.size());
  EXPECT_EQ(m.indices.size(), (rings - 1) * 8 * 6);
  float minX = 1e9f, maxX = -1e9f;
  for (Vec3 p : m.positions) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    EXPECT_NEAR(OffAxis(p), 0.5f, 1e-5f);
  }
  EXPECT_NEAR(minX, 2, 1e-4);
  EXPECT_NEAR(maxX, 7, 1e-4);
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
}

TEST_F(TubeMeshTest, TrianglesAndNormalsFaceOutwards) {
  track->SetPoints(DefaultSpiral());
  tube->ringSpacing = 0.5f;
  // Short of the spiral's centre, whose hairpins turn tighter than the tube is thick.
  tube->SetClipRange(0, 0.7);
  tube->Rebuild();
  const MeshData& m = tube->mesh();
  ASSERT_FALSE(m.indices.empty());
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
    const Vec3 face = Vec3::Cross(b - a, c - a);
    // Only the sign of the dot product counts, so the three normals are added without averaging. A
    // triangle with no area gives 0 and fails too.
    const Vec3 normal = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
    ASSERT_GT(Vec3::Dot(face, normal), 0) << "triangle " << i / 3;
  }
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const SplineSample centre = track->Project(m.positions[i]);
    ASSERT_NEAR(testing::Dist(m.positions[i], centre.position), 0.5f, 2e-3f) << "vertex " << i;
    // The offset from the centre line is about 0.5 long, so with a unit normal a result above 0.49
    // means the two directions are within about 11 degrees.
    ASSERT_GT(Vec3::Dot(m.normals[i], m.positions[i] - centre.position), 0.49f) << "vertex " << i;
  }
}

TEST_F(TubeMeshTest, ThicknessKeysShapeTheRadius) {
  struct Case {
    const char* name;
    TubeMesh::ThicknessKey key;
    double at;
    float radius;
  };
  // The base radius is 0.5, and a key multiplies it by 3 at full strength. Half blend gives a
  // factor of 2, so 1.0. A feather of 0.25 ramps over a quarter of the key's width, 0.05, so 0.425
  // is half way up the ramp and also gives 1.0.
  const Case cases[] = {
      {"inside a key", {0.4, 0.6, 3, 1, 0}, 0.5, 1.5f},
      {"at a key's start", {0.4, 0.6, 3, 1, 0}, 0.4, 1.5f},
      {"outside a key", {0.4, 0.6, 3, 1, 0}, 0.3, 0.5f},
      {"half blended", {0.4, 0.6, 3, 0.5f, 0}, 0.5, 1.0f},
      {"feathered, at its start", {0.4, 0.6, 3, 1, 0.25f}, 0.4, 0.5f},
      {"feathered, half way in", {0.4, 0.6, 3, 1, 0.25f}, 0.425, 1.0f},
      {"feathered, at its middle", {0.4, 0.6, 3, 1, 0.25f}, 0.5, 1.5f},
      {"thinning to nothing", {0, 1, 0, 1, 0}, 0.9, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tube is shared by all the cases, so keys from the previous one must go first.
    tube->ClearThicknessKeys();
    tube->AddThicknessKey(c.key);
    EXPECT_NEAR(tube->RadiusAt(c.at), c.radius, 1e-5f);
  }

  // The ring standing at 5 units carries the key's radius.
  tube->ClearThicknessKeys();
  // The key covers 4.5 to 5.5 units and rings stand one unit apart, so only the ring at 5 falls
  // inside it.
  tube->AddThicknessKey({0.45, 0.55, 3, 1, 0});
  tube->Rebuild();
  const MeshData& m = tube->mesh();
  for (Vec3 p : m.positions) {
    const float expected = std::fabs(p.x - 5) < 1e-3f ? 1.5f : 0.5f;
    EXPECT_NEAR(OffAxis(p), expected, 1e-4f) << "x " << p.x;
  }
}

TEST_F(TubeMeshTest, MovingTheFirstKeyWithTheClipRangeAsTheMagnetDoes) {
  tube->AddThicknessKey({0, 1, 2, 1, 0});
  struct Stretch {
    double from, to;
  };
  // The last two ranges are 0.01 and 0.3 units long, shorter than the ring spacing, and must still
  // give at least a ring at each end.
  for (const Stretch s : {Stretch{0.3, 0.6}, Stretch{0, 0.001}, Stretch{0.55, 0.58}}) {
    tube->SetClipRange(s.from, s.to);
    tube->SetThicknessKeyRange(0, s.from, s.to);
    tube->Rebuild();
    const MeshData& m = tube->mesh();
    ASSERT_GE(m.positions.size(), 2u * 9u);
    for (Vec3 p : m.positions) {
      // Key and clip range are the same, so the rings on both boundaries must count as inside the
      // key: 0.5 * 2 = 1.
      EXPECT_NEAR(OffAxis(p), 1.0f, 1e-5f);
      EXPECT_GE(p.x, 10 * s.from - 1e-4);
      EXPECT_LE(p.x, 10 * s.to + 1e-4);
    }
    EXPECT_DOUBLE_EQ(tube->clipTo(), s.to);
  }
  tube->SetThicknessKeyRange(3, 0, 1);  // no such key: nothing happens
  EXPECT_EQ(tube->thicknessKeyCount(), 1);
}

TEST_F(TubeMeshTest, MeshIsInTheTubesOwnLocalSpace) {
  tube->transform()->SetPosition({0, 5, 0});
  tube->transform()->SetLocalScale({2, 2, 2});
  tube->Rebuild();
  for (Vec3 p : tube->mesh().positions) {
    const Vec3 world = tube->transform()->TransformPoint(p);
    // The track stays on the world x axis while the tube's object moves and grows. The stored
    // vertices must cancel that out: world height 0.5 is stored as (0.5 - 5) / 2 = -2.25.
    EXPECT_NEAR(OffAxis(world), 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, (world.y - 5) / 2, 1e-5f);
  }
}

TEST_F(TubeMeshTest, ChangesShowAtTheEndOfTheFrameOnlyWithAutomaticUpdate) {
  // Lets the first automatic build happen, so the version read below belongs to a tube that is up
  // to date.
  engine.Frame(kFrame);
  ASSERT_FALSE(tube->outOfDate());
  const auto built = tube->mesh().version;

  tube->SetClipRange(0, 0.5);
  EXPECT_TRUE(tube->outOfDate());
  EXPECT_EQ(tube->mesh().version, built) << "not rebuilt before the end of the frame";
  engine.Frame(kFrame);
  EXPECT_GT(tube->mesh().version, built);
  EXPECT_FALSE(tube->outOfDate());
  engine.Frame(kFrame);
  const auto settled = tube->mesh().version;
  engine.Frame(kFrame);
  EXPECT_EQ(tube->mesh().version, settled) << "an unchanged tube is not rebuilt";

  tube->autoUpdate = false;
  tube->SetClipRange(0, 0.25);
  engine.Frame(kFrame);
  EXPECT_TRUE(tube->outOfDate());
  EXPECT_EQ(tube->mesh().version, settled);
  tube->Rebuild();
  EXPECT_GT(tube->mesh().version, settled);
}

TEST_F(TubeMeshTest, EmptyRangeOrNoTrackGivesAnEmptyMesh) {
  // Starts from a filled mesh, so the empty results below prove that old geometry is cleared.
  tube->Rebuild();
  ASSERT_FALSE(tube->mesh().positions.empty());
  struct Case {
    const char* name;
    double from, to;
    bool unbind;
  };
  // A reversed range is not swapped round. The case without a track comes last because the tube
  // stays unbound, and its range is valid, so only the missing track can empty the mesh.
  const Case cases[] = {{"empty range", 0.5, 0.5, false}, {"reversed range", 0.7, 0.2, false}, {"no track", 0, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tube->SetClipRange(c.from, c.to);
    if (c.unbind) tube->SetTrack(nullptr);
    const auto before = tube->mesh().version;
    tube->Rebuild();
    EXPECT_TRUE(tube->mesh().positions.empty());
    EXPECT_TRUE(tube->mesh().indices.empty());
    // The version rises for an empty result as well, so code that watches it learns that the
    // geometry has gone.
    EXPECT_GT(tube->mesh().version, before);
  }
}

}  // namespace
}  // namespace quorb::platform
