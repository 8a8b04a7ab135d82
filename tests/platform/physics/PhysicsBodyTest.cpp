/*
 * Checks how rigid bodies turn forces, gravity, drag, transform edits and explosions into velocity
 * and position. Tests build objects with the fixture's helpers, apply one influence, run a number
 * of 0.02 s steps and compare the result with a value worked out by hand. Bodies made by Body()
 * have gravity off; where a test wants gravity it adds the Rigidbody component directly. Forces
 * only show after the next step, so the order of applying, stepping and reading matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

namespace quorb::platform::physics_test {
namespace {

class PhysicsBodyTest : public PhysicsFixture {};

struct ForceCase {
  const char* name;
  ForceMode mode;
  Vec3 input;
  Vec3 velocityAfterOneStep;  // for a body of mass 2 at rest
};

TEST_F(PhysicsBodyTest, ForceModesGiveTheirVelocityChangeInOneStep) {
  constexpr float kMass = 2;
  // With mass 2 and a step of 0.02, the force of 100 gives 100 / 2 * 0.02 = 1 and the acceleration
  // of 50 gives 50 * 0.02 = 1. The impulse of 3 gives 3 / 2 = 1.5, and the velocity change of -4
  // stays -4; neither of these two depends on the step length.
  const ForceCase cases[] = {
      {"force is spread over the step and divided by the mass",
       ForceMode::Force,
       {100, 0, 0},
       {100 / kMass * kStep, 0, 0}},
      {"acceleration is spread over the step", ForceMode::Acceleration, {0, 50, 0}, {0, 50 * kStep, 0}},
      {"impulse is divided by the mass", ForceMode::Impulse, {0, 0, 3}, {0, 0, 3 / kMass}},
      {"velocity change is taken as it is", ForceMode::VelocityChange, {-4, 0, 0}, {-4, 0, 0}},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = Sphere(c.name, {0, 0, 0});
    Rigidbody* rb = Body(o, kMass);
    rb->AddForce(c.input, c.mode);
    EXPECT_EQ(rb->velocity(), Vec3{}) << "nothing changes before the step";
    Steps(1);
    EXPECT_TRUE(Near(rb->velocity(), c.velocityAfterOneStep, 1e-5f));
    // The velocity is updated before the position, so the very first step already moves by the
    // full new velocity: 1 * 0.02 = 0.02 for the force case.
    EXPECT_TRUE(Near(o->transform()->position(), c.velocityAfterOneStep * kStep, 1e-5f))
        << "moved with the new velocity";
    Steps(1);
    EXPECT_TRUE(Near(rb->velocity(), c.velocityAfterOneStep, 1e-5f)) << "a force acts for one step only";
    // Each case starts at the origin, so the old sphere has to be gone before the next one is
    // placed there, or the two would overlap and push each other.
    GameObject::Destroy(o);
    Steps(1);
  }
}

TEST_F(PhysicsBodyTest, GravityDragAndKinematicBodies) {
  GameObject* falling = Sphere("falling", {0, 10, 0});
  Rigidbody* rb = falling->AddComponent<Rigidbody>();
  GameObject* dragged = Sphere("dragged", {10, 0, 0});
  Rigidbody* slowed = Body(dragged);
  slowed->SetDrag(5);
  slowed->SetVelocity({10, 0, 0});
  GameObject* pinned = Sphere("pinned", {-10, 0, 0});
  Rigidbody* kinematic = Body(pinned, 1, true);
  kinematic->AddForce({100, 0, 0}, ForceMode::VelocityChange);

  Steps(50);
  // Semi-implicit Euler: after n steps v = g·n·dt and y drops by g·dt²·n(n+1)/2.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 50 * kStep, 1e-3f);
  // Over 50 steps, one second in all, the drop is 9.81 * 0.0004 * 1275, about 5.0, so the sphere
  // ends near y = 5.
  EXPECT_NEAR(falling->transform()->position().y, 10 - 9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);
  // Drag divides the velocity by 1 + 5 * 0.02 = 1.1 in every step, which leaves 10 / 1.1^50, about
  // 0.085.
  EXPECT_NEAR(slowed->velocity().x, 10 * std::pow(1 / (1 + 5 * kStep), 50.0f), 1e-3f);
  EXPECT_EQ(pinned->transform()->position(), (Vec3{-10, 0, 0})) << "forces do not move a kinematic body";

  Physics::SetGravity({0, 0, 0});
  const Vec3 v = rb->velocity();
  Steps(5);
  EXPECT_TRUE(Near(rb->velocity(), v, 1e-5f)) << "gravity is the world's, and can change";
}

TEST_F(PhysicsBodyTest, KinematicBodiesFollowAndMovingTheTransformTeleports) {
  GameObject* mover = Sphere("mover", {0, 0, 0});
  Rigidbody* kinematic = Body(mover, 1, true);
  GameObject* shot = Sphere("shot", {5, 0, 0});
  Rigidbody* rb = Body(shot);
  rb->SetVelocity({0, 1, 0});
  Steps(1);
  mover->transform()->SetPosition({0.2f, 0, 0});
  Steps(1);
  // A kinematic body gets its velocity from how far its transform moved in the step: 0.2 in 0.02 s
  // is 10 units per second.
  EXPECT_TRUE(Near(kinematic->velocity(), {0.2f / kStep, 0, 0}, 1e-3f)) << "its speed of following";

  // Writing the transform of a dynamic body replaces its simulated position. The next step then
  // goes on from y = 0 with the old velocity of 1, which adds 0.02.
  shot->transform()->SetPosition({20, 0, 0});
  Steps(1);
  EXPECT_TRUE(Near(shot->transform()->position(), {20, kStep, 0}, 1e-4f)) << "jumped, and kept its velocity";

  kinematic->SetIsKinematic(false);
  EXPECT_EQ(kinematic->velocity(), Vec3{}) << "a body made dynamic starts at rest";
  kinematic->AddForce({0, 0, 1}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_TRUE(Near(mover->transform()->position(), {0.2f, 0, kStep}, 1e-5f));
}

TEST_F(PhysicsBodyTest, DynamicBodyUnderAParentWritesItsWorldPose) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({3, 0, 0});
  parent->transform()->SetRotation(Quat::Euler(0, 90, 0));
  // The pose is set in world space before parenting and must survive it. With the parent shifted
  // and turned by 90 degrees, local and world coordinates differ, so mixing them up would show in
  // x and z. The rise is 5 * 10 * 0.02 = 1.
  GameObject* shard = Sphere("shard", {3, 0, 1});
  shard->transform()->SetParent(parent->transform());
  Rigidbody* rb = Body(shard);
  rb->SetVelocity({0, 5, 0});
  Steps(10);
  EXPECT_TRUE(Near(shard->transform()->position(), {3, 5 * 10 * kStep, 1}, 1e-4f));
}

TEST_F(PhysicsBodyTest, ShapesRestOnTheFloorAtTheirSizeScaleAndCentre) {
  // The floor is 1 high and centred at -0.5, so its top is y = 0. A resting transform is then half
  // the scaled height minus the collider's centre offset: 0.5 * 2 = 1 for the scaled box, 0.5 - 1
  // = -0.5 for the raised sphere.
  Box("floor", {0, -0.5f, 0}, {40, 1, 40});
  const struct {
    const char* name;
    bool box;
    float scale;
    Vec3 center;
    float restingY;  // of the transform
  } cases[] = {
      {"unit box", true, 1, {}, 0.5f},
      {"box scaled by 2", true, 2, {}, 1},
      {"sphere", false, 1, {}, 0.5f},
      {"sphere whose centre sits 1 above its object", false, 1, {0, 1, 0}, -0.5f},
  };
  std::vector<GameObject*> objects;
  float x = -15;
  for (const auto& c : cases) {
    GameObject* o = c.box ? Box(c.name, {x, 3, 0}, {1, 1, 1}) : Sphere(c.name, {x, 3, 0});
    o->transform()->SetLocalScale({c.scale, c.scale, c.scale});
    o->GetComponent<Collider>()->SetCenter(c.center);
    o->AddComponent<Rigidbody>();
    objects.push_back(o);
    x += 6;
  }
  // Three seconds: the longest fall, 3.5 units, takes less than one, and the rest is for settling.
  Steps(150);
  for (size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_NEAR(objects[i]->transform()->position().y, cases[i].restingY, 0.03f);
  }
}

struct ExplosionCase {
  const char* name;
  Vec3 body;
  float radius, upwardsModifier;
  Vec3 expectedVelocity;  // impulse of strength 10 on a body of mass 1
};

TEST_F(PhysicsBodyTest, ExplosionPushesAwayWithLinearFalloff) {
  const float lifted = 10 * 0.5f / std::sqrt(2.0f);  // half strength along the diagonal
  // Strength falls off as 1 - distance / radius, so distance 2 of radius 4 leaves half of 10. An
  // upward modifier of 2 aims as if the blast came from 2 lower, which makes the direction (2, 2)
  // a diagonal, while the falloff still uses the real distance. At the centre there is no
  // direction to take, and up is used.
  const ExplosionCase cases[] = {
      {"at half the radius: half strength, straight away", {2, 0, 0}, 4, 0, {5, 0, 0}},
      {"beyond the radius: nothing", {5, 0, 0}, 4, 0, {0, 0, 0}},
      {"radius zero: full strength anywhere", {0, 0, -50}, 0, 0, {0, 0, -10}},
      {"the upward modifier tilts the direction, not the falloff", {2, 0, 0}, 4, 2, {lifted, lifted, 0}},
      {"a body at the centre goes up", {0, 0, 0}, 4, 0, {0, 10, 0}},
  };
  for (const ExplosionCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = Sphere(c.name, c.body);
    Rigidbody* rb = Body(o);
    rb->AddExplosionForce(10, {0, 0, 0}, c.radius, c.upwardsModifier, ForceMode::Impulse);
    Steps(1);
    EXPECT_TRUE(Near(rb->velocity(), c.expectedVelocity, 1e-4f));
    GameObject::Destroy(o);
    Steps(1);
  }
}

// Pushes its body whenever its object is activated, like an effect that throws debris.
class PushOnEnable : public Component {
 public:
  // The body has to stop being kinematic before the push, since forces do not move a kinematic
  // one.
  void OnEnable() override {
    auto* rb = gameObject()->GetComponent<Rigidbody>();
    rb->SetIsKinematic(false);
    rb->AddExplosionForce(8, {0, 0, 0}, 8, 0, ForceMode::Impulse);
  }
};

TEST_F(PhysicsBodyTest, AComponentCanPushABodyThatWakesWithIt) {
  GameObject* shard = GameObject::Create("shard");
  shard->transform()->SetPosition({4, 0, 0});
  // Inactive while it is put together, so that OnEnable waits for SetActive(true) and finds the
  // Rigidbody already there. The push then reaches a body that has not been enabled yet and must
  // be kept until it is: 8 * (1 - 4 / 8) = 4 along x.
  shard->SetActive(false);
  shard->AddComponent<PushOnEnable>();  // before the body: its OnEnable runs first
  shard->AddComponent<SphereCollider>();
  Body(shard, 1, true);
  shard->SetActive(true);
  Steps(1);
  EXPECT_TRUE(Near(shard->GetComponent<Rigidbody>()->velocity(), {4, 0, 0}, 1e-4f));
}

}  // namespace
}  // namespace quorb::platform::physics_test
