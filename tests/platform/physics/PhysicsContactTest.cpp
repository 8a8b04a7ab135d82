/*
 * Checks who hears of a collision, how often and in what order, and that colliders enter and leave
 * the physics world when they should. Probes on both objects append to the fixture's one contact
 * log, so a touching pair gives an entry per side and the log's order is the order of hearing.
 * Tests that reuse the log clear it between cases. Object counts and ray casts show from outside
 * what the world holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Handle.h"

namespace quorb::platform::physics_test {
namespace {

class PhysicsContactTest : public PhysicsFixture {};

TEST_F(PhysicsContactTest, RestingContactBeginsOnceAndAgainOnlyAfterParting) {
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* ball = Sphere("ball", {0, 1.5f, 0});
  Rigidbody* rb = ball->AddComponent<Rigidbody>();  // falls under gravity
  Probe(floor);
  Probe(ball);
  Steps(100);
  ASSERT_EQ(CountFor(ball), 1);
  ASSERT_EQ(CountFor(floor), 1);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "it rests on the floor";

  // The two sides may be logged in either order, so each entry is picked by its owner. The asserts
  // above guarantee that there are exactly two to choose from.
  const ContactEntry& toBall = contacts[contacts[0].self == ball ? 0 : 1];
  const ContactEntry& toFloor = contacts[contacts[0].self == ball ? 1 : 0];
  EXPECT_EQ(toBall.other, floor->GetComponent<Collider>());
  EXPECT_EQ(toFloor.other, ball->GetComponent<Collider>());
  EXPECT_TRUE(Near(toBall.contact.normal, {0, 1, 0}, 1e-3f)) << "from the floor towards the ball";
  EXPECT_TRUE(Near(toFloor.contact.normal, {0, -1, 0}, 1e-3f));
  EXPECT_NEAR(toBall.contact.point.y, 0, 0.02f) << "on the floor's top";
  EXPECT_NEAR(toFloor.contact.point.y, 0, 0.05f) << "on the ball's bottom";
  // Relative velocity is the other side's minus one's own. The floor stands still and the ball
  // falls, so the ball sees a positive y, about 4.4 after a drop of 1 unit, and the floor sees the
  // opposite.
  EXPECT_GT(toBall.relativeVelocity.y, 1) << "the floor came up at the falling ball";
  EXPECT_NEAR(toFloor.relativeVelocity.y, -toBall.relativeVelocity.y, 1e-4f);

  ball->transform()->SetPosition({0, 3, 0});
  rb->SetVelocity({});
  Steps(2);
  EXPECT_EQ(CountFor(ball), 1) << "parting reports nothing";
  // The drop of 2.5 units takes about 0.7 s, or 36 steps, so 60 leave time to land and to show
  // that resting adds nothing.
  Steps(60);
  EXPECT_EQ(CountFor(ball), 2) << "landing again is a new contact";
  EXPECT_EQ(CountFor(floor), 2);
}

TEST_F(PhysicsContactTest, BodyLessAndKinematicCollidersDoNotReportEachOther) {
  GameObject* a = Sphere("a", {0, 0, 0});
  GameObject* b = Sphere("b", {0.5f, 0, 0});
  // This second pair overlaps just as the first does, but has no probes; the count of touching
  // pairs below covers it.
  Body(Sphere("k1", {0, 3, 0}), 1, true);
  Body(Sphere("k2", {0.5f, 3, 0}), 1, true);
  Probe(a);
  Probe(b);
  Probe(GameObject::Create("k"));
  Steps(3);
  EXPECT_TRUE(contacts.empty()) << "things that follow their transforms cannot push each other";
  EXPECT_EQ(physics.TouchingPairCount(), 0);
}

// What the first side to hear of a contact does, and who must have heard of it.
struct CallBackCase {
  const char* name;
  void (*act)(GameObject* self, GameObject* other);
  // False where the action takes the other side out at once, by deactivating it or disabling its
  // collider. Destroying is different: the other side still hears of the contact in the same
  // round.
  bool otherHears;
  int objectsLeft;  // Bullet objects after the frame, of the two
};

TEST_F(PhysicsContactTest, CallBacksMaySwitchOffOrDestroyEitherSideSafely) {
  const CallBackCase cases[] = {
      {"destroy the other", [](GameObject*, GameObject* o) { GameObject::Destroy(o); }, true, 1},
      {"destroy itself", [](GameObject* s, GameObject*) { GameObject::Destroy(s); }, true, 1},
      {"deactivate the other", [](GameObject*, GameObject* o) { o->SetActive(false); }, false, 1},
      {"deactivate itself", [](GameObject* s, GameObject*) { s->SetActive(false); }, true, 1},
      {"disable the other's collider",
       [](GameObject*, GameObject* o) { o->GetComponent<Collider>()->SetEnabled(false); }, false, 1},
      {"disable its own collider", [](GameObject* s, GameObject*) { s->GetComponent<Collider>()->SetEnabled(false); },
       true, 2},  // its body flies on without a shape
      {"destroy the other's collider",
       [](GameObject*, GameObject* o) { GameObject::Destroy(o->GetComponent<Collider>()); }, true, 1},
  };
  for (const CallBackCase& c : cases) {
    SCOPED_TRACE(c.name);
    contacts.clear();
    // Counts are compared with this start value, so that a case checks only what its own two
    // objects add.
    const int before = physics.ObjectCount();
    // A fast shot at a body-less ball, as in play; it meets the ball within a step, so it is
    // the first to hear. Both sides act on the first contact they hear of.
    GameObject* shot = Sphere("shot", {0, 0, 0});
    // The shot moves 150 * 0.02 = 3 units per step and touches the ball when its centre is at 9.4.
    // Three steps bring it to 9, so the contact falls inside the fourth.
    GameObject* ball = Sphere("ball", {0, 10.4f, 0});
    Body(shot)->SetVelocity({0, 150, 0});
    bool acted = false;
    auto hook = [&](GameObject* self, GameObject* other) {
      // The two objects are captured by value because they are parameters of the outer lambda,
      // which has returned by the time this one runs. The flag is shared by reference, so that
      // only the first side to hear acts.
      return [&, self, other](const Collision&) {
        if (!acted) c.act(self, other);
        acted = true;
      };
    };
    Probe(shot)->onCollision = hook(shot, ball);
    Probe(ball)->onCollision = hook(ball, shot);
    // Either object may be destroyed during the case, after which its raw pointer must not be
    // used. The clean-up below goes through these handles instead.
    const Handle<GameObject> shotHandle(shot), ballHandle(ball);

    Steps(5);
    ASSERT_TRUE(acted);
    ASSERT_EQ(contacts.front().self, shot);
    EXPECT_EQ(static_cast<int>(contacts.size()), c.otherHears ? 2 : 1);
    EXPECT_EQ(physics.ObjectCount(), before + c.objectsLeft);
    Steps(30);  // the survivor flies on where the other was
    EXPECT_LE(static_cast<int>(contacts.size()), 2);
    GameObject::Destroy(shotHandle.Get());
    GameObject::Destroy(ballHandle.Get());
    Steps(1);
    EXPECT_EQ(physics.ObjectCount(), before) << "everything destroyed has left the world";
  }
}

TEST_F(PhysicsContactTest, CollidersLeaveTheWorldWhenSwitchedOffAndComeBack) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* ball = Sphere("ball", {5, 0, 0});
  ball->transform()->SetParent(parent->transform());
  auto* collider = ball->GetComponent<SphereCollider>();
  auto seen = [] { return Physics::Raycast({0, 0, 0}, {1, 0, 0}); };
  ASSERT_TRUE(seen());
  ASSERT_EQ(physics.ObjectCount(), 1);

  // No step is run between these switches and the checks: disabling and enabling a collider change
  // the world immediately.
  collider->SetEnabled(false);
  EXPECT_FALSE(seen());
  EXPECT_EQ(physics.ObjectCount(), 0);
  collider->SetEnabled(true);
  EXPECT_TRUE(seen()) << "back at once, where its transform is";

  parent->SetActive(false);
  EXPECT_FALSE(seen());
  // Moved while inactive. The ball is a child at x = 5, so it returns at (5, 0, 3), where the
  // first ray misses it and a ray along z = 3 meets it.
  parent->transform()->SetPosition({0, 0, 3});
  parent->SetActive(true);
  EXPECT_FALSE(seen()) << "it came back where its object is now";
  EXPECT_TRUE(Physics::Raycast({0, 0, 3}, {1, 0, 0}));

  // A body added later takes the collider as its shape: still one Bullet object.
  Rigidbody* rb = Body(ball);
  EXPECT_EQ(physics.ObjectCount(), 1);
  EXPECT_EQ(collider->attachedRigidbody(), rb);
  // The collider stays enabled, so it goes back to being an object of its own and the count
  // remains 1.
  rb->SetEnabled(false);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "without the body it stands alone";
  EXPECT_EQ(physics.ObjectCount(), 1);

  GameObject::Destroy(parent);
  Steps(1);
  EXPECT_EQ(physics.ObjectCount(), 0);
  EXPECT_FALSE(Physics::Raycast({0, 0, 3}, {1, 0, 0}));
}

TEST_F(PhysicsContactTest, TheWorldCanGoBeforeItsColliders) {
  // The newest physics system becomes the current one, so the ball made below registers with it
  // and not with the fixture's. The fixture's members are torn down in the same order, physics
  // before engine, so components must cope with losing their world first.
  auto engine2 = std::make_unique<Engine>();
  auto physics2 = std::make_unique<PhysicsSystem>(*engine2);
  GameObject* ball = Sphere("ball", {5, 0, 0});
  Body(ball);
  EXPECT_EQ(physics2->ObjectCount(), 1);
  physics2.reset();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0})) << "the outer world never had it";
  engine2.reset();  // destroys the ball, whose components no longer have a world
  // With the inner system gone, the outer one is current again.
  EXPECT_EQ(PhysicsSystem::Current(), &physics);
}

}  // namespace
}  // namespace quorb::platform::physics_test
