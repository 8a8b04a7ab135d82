// Fast shots at a moving chain of balls: every shot must report its first contact exactly
// once, with the ball it really met first, however fast it flies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/time/Time.h"

namespace quorb::platform::physics_test {
namespace {

constexpr int kBalls = 25;
constexpr float kBallRadius = 0.5f;
constexpr Vec3 kArcCentre{0, 22, 0};
constexpr float kArcRadius = 12;
constexpr float kSpacing = 1;  // along the arc: neighbouring balls touch

// Moves the chain along the lower part of a circle, swinging back and forth, every frame.
class ChainMover : public Component {
 public:
  explicit ChainMover(std::vector<GameObject*>& balls) : balls(&balls) {}
  void Update() override {
    const float swing = 0.25f * std::sin(1.3f * Time::time());  // radians; up to ~4 units/s
    for (int i = 0; i < kBalls; ++i) {
      const float angle = swing + (static_cast<float>(i) - (kBalls - 1) / 2.0f) * kSpacing / kArcRadius;
      (*balls)[static_cast<size_t>(i)]->transform()->SetPosition(
          kArcCentre + Vec3{std::sin(angle), -std::cos(angle), 0} * kArcRadius);
    }
  }

 private:
  std::vector<GameObject*>* balls;
};

struct ShotSetup {
  const char* name;
  bool kinematicBodies;  // chain balls with kinematic bodies instead of body-less colliders
  friend void PrintTo(const ShotSetup& s, std::ostream* os) { *os << s.name; }
};

class PhysicsShotTest : public PhysicsFixture, public ::testing::WithParamInterface<ShotSetup> {};

TEST_P(PhysicsShotTest, EveryShotReportsItsFirstBallExactlyOnce) {
  std::vector<GameObject*> balls;
  for (int i = 0; i < kBalls; ++i) {
    GameObject* b = Sphere("ball" + std::to_string(i), {0, 100, 0}, kBallRadius);
    if (GetParam().kinematicBodies) Body(b, 1, true);
    Probe(b);
    balls.push_back(b);
  }
  GameObject::Create("chain")->AddComponent<ChainMover>(balls);

  GameObject* shot = Sphere("shot", {0, 0, 0});
  auto* shotCollider = shot->GetComponent<SphereCollider>();
  Rigidbody* rb = Body(shot);
  // As a projectile does: its first contact claims it and turns its collider off. The poses
  // are taken here, before the chain moves on in the frame's Update.
  std::vector<Vec3> ballsAtHit(kBalls);
  Vec3 shotAtHit;
  Probe(shot)->onCollision = [&](const Collision&) {
    shotCollider->SetEnabled(false);
    shotAtHit = shot->transform()->position();
    for (int i = 0; i < kBalls; ++i)
      ballsAtHit[static_cast<size_t>(i)] = balls[static_cast<size_t>(i)]->transform()->position();
  };

  std::mt19937 random(20240601);
  std::uniform_real_distribution<float> aim(-6, 6), speed(5, 200), size(0.25f, 0.6f);
  for (int n = 0; n < 1000; ++n) {
    const float x = aim(random), v = speed(random), r = size(random);
    SCOPED_TRACE("shot " + std::to_string(n) + ": x " + std::to_string(x) + ", speed " + std::to_string(v) +
                 ", radius " + std::to_string(r));
    shot->SetActive(false);
    contacts.clear();
    shotCollider->SetRadius(r);
    shotCollider->SetEnabled(true);
    shot->transform()->SetPosition({x, 0, 0});
    shot->SetActive(true);
    rb->SetVelocity({});
    rb->AddForce(Vec3{0, v, 0} * (rb->mass() / kStep), ForceMode::Force);

    int frames = 0;
    while (CountFor(shot) == 0 && frames < 240) {
      engine.Frame(1.0f / 60);
      ++frames;
    }
    ASSERT_EQ(CountFor(shot), 1) << "no contact: the shot passed through the chain";
    const ContactEntry hit = *std::find_if(contacts.begin(), contacts.end(), [&](auto& e) { return e.self == shot; });
    GameObject* ball = hit.other->gameObject();
    const auto hitIndex = static_cast<size_t>(std::find(balls.begin(), balls.end(), ball) - balls.begin());
    ASSERT_LT(hitIndex, balls.size()) << "it hit something that is not a ball";
    const Vec3 centre = ballsAtHit[hitIndex];
    const Vec3 shotAt = shotAtHit;

    // The contact point lies on the ball's surface, the normal is the ball's there.
    EXPECT_NEAR(Vec3::Distance(hit.contact.point, centre), kBallRadius, 0.02f);
    EXPECT_GT(Vec3::Dot(hit.contact.normal, (hit.contact.point - centre).Normalized()), 0.99f);
    // The shot met it on its own line of flight, and did not get past it.
    EXPECT_NEAR(hit.contact.point.x, x, r + 0.02f);
    EXPECT_LT(shotAt.y, centre.y);
    // That ball was the first one in the shot's way: no other ball's lower side is nearer
    // (give or take a little: a ball swinging sideways may meet a slow shot a bit earlier).
    auto touchHeight = [&](Vec3 c) {
      const float reach = r + kBallRadius, dx = std::fabs(c.x - x);
      return dx < reach ? c.y - std::sqrt(reach * reach - dx * dx) : 1e9f;
    };
    float nearest = 1e9f;
    for (Vec3 c : ballsAtHit) nearest = std::min(nearest, touchHeight(c));
    EXPECT_LE(touchHeight(centre), nearest + 0.1f) << "another ball was in the way of " << Show(shotAt);

    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(CountFor(shot), 1);
    EXPECT_EQ(CountFor(ball), 1) << "the ball hears of it once too";
    EXPECT_EQ(static_cast<int>(contacts.size()), 2) << "and nothing else touched anything";
    for (const ContactEntry& e : contacts)
      if (e.self == ball) {
        EXPECT_EQ(e.other, shotCollider);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Chains, PhysicsShotTest,
                         ::testing::Values(ShotSetup{"BodylessBalls", false}, ShotSetup{"KinematicBalls", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorb::platform::physics_test
