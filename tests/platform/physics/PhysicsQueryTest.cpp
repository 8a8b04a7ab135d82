/*
 * Checks ray casts, sphere casts and overlap queries: what they find, what masks and trigger
 * settings hide, and the distances, points and normals they report. SetUp lays the same row of
 * spheres along +x for every test, and most tests look down that row from the origin. New
 * colliders can be queried at once, without a step, but moving an existing one shows only after
 * the next step.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

namespace quorb::platform::physics_test {
namespace {

class PhysicsQueryTest : public PhysicsFixture {
 protected:
  // Along +x: a trigger at 2, and spheres at 5 (layer 0), 10 (layer 3) and 15 (the Ignore
  // Raycast layer), each of radius 0.5.
  void SetUp() override {
    trigger = Sphere("trigger", {2, 0, 0});
    trigger->GetComponent<Collider>()->SetIsTrigger(true);
    near = Sphere("near", {5, 0, 0});
    mid = Sphere("mid", {10, 0, 0});
    mid->layer = 3;
    far = Sphere("far", {15, 0, 0});
    far->layer = Physics::kIgnoreRaycastLayer;
  }
  GameObject *trigger = nullptr, *near = nullptr, *mid = nullptr, *far = nullptr;
};

// One cast from the origin along the row. The expected distance is to the sphere's surface, its
// centre minus the radius of 0.5: the sphere at 10 is met at 9.5, so a maximum of 9.4 misses it
// and 9.6 reaches it.
struct RayCase {
  const char* name;
  int layerMask;
  QueryTriggerInteraction triggers;
  float maxDistance;
  const char* expected;  // object name, or nullptr for no hit
  float distance;
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderItIsAllowedToSee) {
  // Taking layers 0 and 3 out of the default mask leaves just the far sphere in the ray's way, so
  // finding nothing proves that its layer is not among the defaults.
  const RayCase cases[] = {
      {"triggers are seen by default", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
       Physics::kInfinity, "trigger", 1.5f},
      {"or ignored on request", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, Physics::kInfinity,
       "near", 4.5f},
      {"the mask skips layer 0", 1 << 3, QueryTriggerInteraction::UseGlobal, Physics::kInfinity, "mid", 9.5f},
      {"the default layers leave out Ignore Raycast", Physics::kDefaultRaycastLayers & ~1 & ~(1 << 3),
       QueryTriggerInteraction::UseGlobal, Physics::kInfinity, nullptr, 0},
      {"an explicit mask reaches it", 1 << Physics::kIgnoreRaycastLayer, QueryTriggerInteraction::UseGlobal,
       Physics::kInfinity, "far", 14.5f},
      {"too short to reach", 1 << 3, QueryTriggerInteraction::UseGlobal, 9.4f, nullptr, 0},
      {"just long enough", 1 << 3, QueryTriggerInteraction::UseGlobal, 9.6f, "mid", 9.5f},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must come out in world units whatever its
    // length. The overload without a hit, called next with a unit direction, has to agree.
    const bool found = Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit, c.maxDistance, c.layerMask, c.triggers);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.layerMask, c.triggers), found);
    // A miss ends the case here, since there is no collider to read from the hit.
    if (!c.expected) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
    EXPECT_NEAR(hit.distance, c.distance, 0.01f);
    EXPECT_TRUE(Near(hit.point, {c.distance, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-3f));
  }
  Physics::queriesHitTriggers = false;
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), near) << "the global switch";
  // The switch is static and outlives the fixture, so it must be put back or later tests in the
  // same run would no longer see triggers.
  Physics::queriesHitTriggers = true;
}

TEST_F(PhysicsQueryTest, RaysAndSweepsIgnoreWhatTheyStartIn) {
  RaycastHit hit;
  // The ray starts at the centre of the near sphere, and the sweep below starts 0.2 from it,
  // already overlapping. Both must pass over it and report the next sphere, at 10.
  ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), mid);
  ASSERT_TRUE(Physics::SphereCast({5.2f, 0, 0}, 0.5f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), mid);
}

TEST_F(PhysicsQueryTest, SphereCastReportsHowFarTheCentreWentAndWhereItTouched) {
  RaycastHit hit;
  // The trigger at 2 would be met first, so it is ignored here. The near sphere is touched after 5
  // - 0.954 = 4.046 units.
  ASSERT_TRUE(Physics::SphereCast({0, 0.3f, 0}, 0.5f, {1, 0, 0}, hit, 80, ~0, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject(), near);
  // Centres 1 apart when they touch: 0.3 off the line, so 5 - sqrt(1 - 0.09) along it.
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.91f), 0.01f);
  EXPECT_NEAR(Vec3::Distance(hit.point, {5, 0, 0}), 0.5f, 0.01f) << "on the sphere it met";
  // The sweep passes 0.3 above the sphere's centre and the centres are 1 apart at contact, so the
  // normal leans up by about 0.3.
  EXPECT_GT(hit.normal.y, 0.2f);
  EXPECT_FALSE(Physics::SphereCast({0, 2, 0}, 0.5f, {1, 0, 0}, hit)) << "passes above everything";

  // The object's scale scales the radius (largest axis).
  near->transform()->SetLocalScale({1, 3, 1});
  Steps(1);
  ASSERT_TRUE(Physics::SphereCast({0, 2, 0}, 0.5f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), near);
}

TEST_F(PhysicsQueryTest, BoxesAreMetOnTheirFaces) {
  GameObject* wall = Box("wall", {20, 0, 0}, {1, 4, 4});
  // A layer of its own lets the queries mask out the row of spheres standing in front of the wall.
  wall->layer = 5;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, hit, Physics::kInfinity, 1 << 5));
  EXPECT_EQ(hit.collider->gameObject(), wall);
  EXPECT_NEAR(hit.distance, 19.5f, 0.01f);
  EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-3f));
  ASSERT_TRUE(Physics::SphereCast({0, 0.5f, 0}, 0.5f, {1, 0, 0}, hit, Physics::kInfinity, 1 << 5));
  // The distance is that of the sweeping sphere's centre, which stops its radius of 0.5 before the
  // face at 19.5. The contact point lies on the face itself.
  EXPECT_NEAR(hit.distance, 19, 0.01f);
  EXPECT_NEAR(hit.point.x, 19.5f, 0.01f);
  EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-3f));
}

TEST_F(PhysicsQueryTest, OverlapSphereFillsTheCallersBufferExactly) {
  std::array<Collider*, 8> found{};
  // Reads just the first n slots, because those beyond may still hold results of an earlier query.
  // Sorting makes the comparison independent of the order in which colliders are found.
  auto names = [&](int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(found[static_cast<size_t>(i)]->gameObject()->name);
    std::sort(out.begin(), out.end());
    return out;
  };
  // Reaches 0.1 into the near sphere and stops 0.1 short of the mid one.
  int n = Physics::OverlapSphere({7.4f, 0, 0}, 2, found);
  EXPECT_EQ(names(n), (std::vector<std::string>{"near"}));
  // Covers x from 4.5 to 10.5, which takes in both spheres but stays clear of the trigger, whose
  // edge is at 2.5.
  n = Physics::OverlapSphere({7.5f, 0, 0}, 3, found);
  EXPECT_EQ(names(n), (std::vector<std::string>{"mid", "near"}));
  n = Physics::OverlapSphere({7.5f, 0, 0}, 3, found, ~(1 << 3));
  EXPECT_EQ(names(n), (std::vector<std::string>{"near"})) << "masked";
  n = Physics::OverlapSphere({0, 0, 0}, 100, found, Physics::kAllLayers, QueryTriggerInteraction::Ignore);
  // Near, mid and far: the mask for all layers includes the one that ray casts skip by default.
  EXPECT_EQ(n, 3);
  // The limit comes from the size of the span, not from the array behind it.
  n = Physics::OverlapSphere({0, 0, 0}, 100, std::span(found).first(2));
  EXPECT_EQ(n, 2) << "no more than the buffer holds";

  // A turned box: its bounding box reaches the point, its corner does not.
  GameObject* box = Box("box", {0, 10, 0}, {2, 2, 2});
  box->transform()->SetRotation(Quat::Euler(0, 0, 45));
  n = Physics::OverlapSphere({1.2f, 11.2f, 0}, 0.2f, found);
  EXPECT_EQ(n, 0);
  n = Physics::OverlapSphere({0.6f, 10.6f, 0}, 0.2f, found);
  EXPECT_EQ(names(n), (std::vector<std::string>{"box"}));
}

TEST_F(PhysicsQueryTest, QueriesSeeCollidersWhereTheLastStepPutThem) {
  near->transform()->SetPosition({5, 3, 0});
  // The world still holds the sphere at y = 0 until a step copies the new transform into it.
  EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {1, 0, 0})) << "not yet";
  Steps(1);
  EXPECT_TRUE(Physics::Raycast({0, 3, 0}, {1, 0, 0}));
}

}  // namespace
}  // namespace quorb::platform::physics_test
