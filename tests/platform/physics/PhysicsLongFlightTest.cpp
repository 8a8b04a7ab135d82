// A fast shot that flies through open space for several steps before it meets anything: the
// steps with nothing near its path are not swept, so these cases check that whatever comes
// into its way later is still met, in the step it is met, and never passed through.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "PhysicsTestSupport.h"

namespace quorb::platform::physics_test {
namespace {

constexpr float kShotSpeed = 100;  // units per second: 2 units a step, far past the shot's size
constexpr float kShotRadius = 0.3f;

class PhysicsLongFlightTest : public PhysicsFixture {
 public:
  using PhysicsFixture::Box;
  using PhysicsFixture::Sphere;
};

struct FlightCase {
  const char* name;
  // Builds what the shot will meet; returns the collider it must report first.
  std::function<GameObject*(PhysicsLongFlightTest&, std::vector<std::function<void(int)>>&)> build;
  int hitStep;      // the step (from 1) in which the shot reaches it
  float stopAtX;    // a solid target holds the shot short of this x (0: not checked)
};

TEST_F(PhysicsLongFlightTest, WhatComesIntoAFastShotsWayAfterOpenSpaceIsMetInItsStep) {
  const std::vector<FlightCase> cases = {
      // 19.5 units away: the shot's front reaches it in the tenth step.
      {"a thin wall", [](PhysicsLongFlightTest& t, auto&) { return t.Box("wall", {20, 0, 0}, {0.1f, 4, 4}); }, 10,
       19.95f},
      {"a ball", [](PhysicsLongFlightTest& t, auto&) { return t.Sphere("ball", {20.3f, 0, 0}, 0.5f); }, 10, 20.3f},
      // Far off the line until the step in which the shot arrives, then put in its way.
      {"a ball moved into the path",
       [](PhysicsLongFlightTest& t, auto& onStep) {
         GameObject* ball = t.Sphere("ball", {12, 30, 0}, 0.5f);
         onStep.push_back([ball](int step) {
           if (step == 6) ball->transform()->SetPosition({12, 0, 0});
         });
         return ball;
       },
       6, 12},
      // Its own transform never changes: the parent carries it into the path.
      {"a ball whose parent moves it into the path",
       [](PhysicsLongFlightTest& t, auto& onStep) {
         GameObject* holder = GameObject::Create("holder");
         holder->transform()->SetPosition({0, 30, 0});
         GameObject* ball = t.Sphere("ball", {12, 30, 0}, 0.5f);
         ball->transform()->SetParent(holder->transform(), true);
         onStep.push_back([holder](int step) {
           if (step == 6) holder->transform()->SetPosition({0, 0, 0});
         });
         return ball;
       },
       6, 12},
      // A kinematic body put in the way between two steps: the world's bounds of it are still
      // where it was.
      {"a body put into the path",
       [](PhysicsLongFlightTest& t, auto& onStep) {
         GameObject* ball = t.Sphere("resting", {12, 30, 0}, 0.5f);
         Body(ball, 1, true);
         onStep.push_back([ball](int step) {
           if (step == 6) ball->transform()->SetPosition({12, 0, 0});
         });
         return ball;
       },
       6, 0},
      // Another fast body crosses the line; each sees the other only along its own step.
      {"a body crossing the path",
       [](PhysicsLongFlightTest& t, auto&) {
         GameObject* crosser = t.Sphere("crosser", {12.5f, -12, 0}, 0.5f);
         Body(crosser)->SetVelocity({0, 100, 0});
         return crosser;
       },
       6, 0},
  };
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(c.name);
    contacts.clear();
    std::vector<std::function<void(int)>> onStep;
    GameObject* target = c.build(*this, onStep);
    GameObject* shot = Sphere("shot", {0, 0, 0}, kShotRadius);
    Rigidbody* body = Body(shot);
    body->SetVelocity({kShotSpeed, 0, 0});
    Probe(shot);
    int metIn = 0;
    float furthest = 0;
    for (int step = 1; step <= 14 && metIn == 0; ++step) {
      for (auto& f : onStep) f(step);
      Steps(1);
      furthest = std::max(furthest, shot->transform()->position().x);
      if (CountFor(shot) > 0) metIn = step;
    }
    ASSERT_EQ(metIn, c.hitStep);
    EXPECT_EQ(contacts.front().other->gameObject(), target);
    if (c.stopAtX > 0) {
      EXPECT_LT(furthest, c.stopAtX) << "the shot went into or through what it met";
    }
    GameObject::Destroy(shot);
    GameObject::Destroy(target->transform()->parent() ? target->transform()->parent()->gameObject() : target);
    Steps(1);
  }
}

// A shot that keeps flying after it hit nothing for many steps is swept again as soon as
// something is near: two walls in a row, the second met after the shot was let through the
// first (a trigger) and many steps of nothing.
TEST_F(PhysicsLongFlightTest, ATriggerOnTheWayIsReportedAndTheWallBehindItStillStopsTheShot) {
  GameObject* gate = Box("gate", {10, 0, 0}, {0.1f, 4, 4});
  gate->GetComponent<Collider>()->SetIsTrigger(true);
  GameObject* wall = Box("wall", {40, 0, 0}, {0.1f, 4, 4});
  GameObject* shot = Sphere("shot", {0, 0, 0}, kShotRadius);
  Body(shot)->SetVelocity({kShotSpeed, 0, 0});
  Probe(shot);
  float furthest = 0;
  for (int step = 0; step < 30; ++step) {
    Steps(1);
    furthest = std::max(furthest, shot->transform()->position().x);
  }
  ASSERT_EQ(CountFor(shot, ContactEntry::Trigger), 1);
  ASSERT_GE(CountFor(shot), 1);
  const auto firstHit = std::find_if(contacts.begin(), contacts.end(),
                                     [](const ContactEntry& e) { return e.kind == ContactEntry::Collision; });
  EXPECT_EQ(firstHit->other->gameObject(), wall);
  EXPECT_LT(furthest, 39.95f) << "the shot went into or through the wall";
}

}  // namespace
}  // namespace quorb::platform::physics_test
