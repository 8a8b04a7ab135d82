/*
 * Checks that trigger colliders report overlaps without ever pushing back. Enter call-backs reach
 * both objects and are read from the fixture's contact log through probes; stay and exit are
 * raised on the collider itself and collected through subscriptions. Each test drives a small
 * sphere through a trigger step by step and counts the events, so the number of steps run between
 * checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestSupport.h"

namespace quorb::platform::physics_test {
namespace {

class PhysicsTriggerTest : public PhysicsFixture {};

enum class Mover { Bodyless, Kinematic, Dynamic };

TEST_F(PhysicsTriggerTest, OverlapBeginsOnBothSidesOncePerEntry) {
  const struct {
    const char* name;
    Mover mover;
  } cases[] = {
      {"body-less collider", Mover::Bodyless}, {"kinematic body", Mover::Kinematic}, {"dynamic body", Mover::Dynamic}};
  GameObject* gate = Box("gate", {0, 0, 0}, {2, 2, 2});
  gate->GetComponent<Collider>()->SetIsTrigger(true);
  Probe(gate);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    contacts.clear();
    GameObject* ball = Sphere(c.name, {-3, 0, 0});
    Probe(ball);
    // Null for the body-less case; code below uses it only for a dynamic body.
    Rigidbody* rb = c.mover == Mover::Bodyless ? nullptr : Body(ball, 1, c.mover == Mover::Kinematic);
    // In at 2.5 units per second, through, out and back in.
    auto moveTo = [&](float x) {
      // A dynamic body is driven by velocity, chosen so that one step ends at x: 0.05 / 0.02 =
      // 2.5. Setting its transform would teleport it instead.
      if (c.mover == Mover::Dynamic)
        rb->SetVelocity({(x - ball->transform()->position().x) / kStep, 0, 0});
      else
        ball->transform()->SetPosition({x, 0, 0});
      Steps(1);
    };
    for (float x = -3; x <= 3; x += 0.05f) moveTo(x);
    EXPECT_EQ(CountFor(gate, ContactEntry::Trigger), 1);
    EXPECT_EQ(CountFor(ball, ContactEntry::Trigger), 1);
    for (float x = 3; x >= 0; x -= 0.05f) moveTo(x);
    // Stops the ball near the gate's middle, so that the 20 steps that follow test staying inside.
    if (rb && c.mover == Mover::Dynamic) rb->SetVelocity({});
    Steps(20);
    EXPECT_EQ(CountFor(gate, ContactEntry::Trigger), 2) << "a new entry, then staying is quiet";
    EXPECT_EQ(CountFor(ball, ContactEntry::Trigger), 2);
    EXPECT_EQ(CountFor(ball, ContactEntry::Collision), 0) << "a trigger never collides";
    for (const ContactEntry& e : contacts)
      if (e.self == gate) {
        EXPECT_EQ(e.other, ball->GetComponent<Collider>());
      }
    GameObject::Destroy(ball);
    Steps(1);
  }
}

TEST_F(PhysicsTriggerTest, AFastShotCannotSkipAThinTriggerAndIsNotStopped) {
  GameObject* sheet = Box("sheet", {0, 5.1f, 0}, {4, 0.05f, 4});
  sheet->GetComponent<Collider>()->SetIsTrigger(true);
  Probe(sheet);
  GameObject* shot = Sphere("shot", {0, 0, 0}, 0.25f);
  Rigidbody* rb = Body(shot);
  // The steps end at 4, 8 and 12, while the sheet lies near 5.1 and the shot reaches just 0.25
  // around its centre. The overlap can be found only by looking along the path, and ending at
  // exactly 12 shows that nothing slowed the shot.
  rb->SetVelocity({0, 200, 0});  // 4 units per step: no step ends inside the sheet
  Probe(shot);
  Steps(3);
  EXPECT_EQ(CountFor(sheet, ContactEntry::Trigger), 1);
  EXPECT_EQ(CountFor(shot, ContactEntry::Trigger), 1);
  EXPECT_TRUE(Near(rb->velocity(), {0, 200, 0}, 1e-3f));
  EXPECT_NEAR(shot->transform()->position().y, 12, 1e-3f);
}

TEST_F(PhysicsTriggerTest, StayAndExitAreRaisedOnTheColliders) {
  GameObject* gate = Sphere("gate", {0, 0, 0}, 1);
  auto* gateCollider = gate->GetComponent<Collider>();
  gateCollider->SetIsTrigger(true);
  std::vector<Collider*> stays, exits;
  Subscription onStay = gateCollider->onTriggerStay.Subscribe([&](Collider& other) { stays.push_back(&other); });
  Subscription onExit = gateCollider->onTriggerExit.Subscribe([&](Collider& other) { exits.push_back(&other); });
  GameObject* ball = Sphere("ball", {0.5f, 0, 0});
  Steps(5);
  // The first of the five steps raises the enter, leaving four stays.
  EXPECT_EQ(stays.size(), 4u) << "every step after the one it entered in";
  ball->transform()->SetPosition({5, 0, 0});
  Steps(1);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0], ball->GetComponent<Collider>());

  // Switched off while inside: it exits too, and enters afresh when it comes back.
  ball->transform()->SetPosition({0.5f, 0, 0});
  // Added only now, so it misses the first entry. It counts the return just set up and the one
  // after reactivation, which makes two.
  Probe(gate);
  Steps(2);
  ball->SetActive(false);
  // The exit is expected once this step has run after the deactivation.
  Steps(1);
  EXPECT_EQ(exits.size(), 2u);
  ball->SetActive(true);
  Steps(1);
  EXPECT_EQ(CountFor(gate, ContactEntry::Trigger), 2);
  EXPECT_EQ(exits.size(), 2u);
}

}  // namespace
}  // namespace quorb::platform::physics_test
