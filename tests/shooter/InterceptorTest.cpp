// Level pieces that act on shots: the interceptor turret and its homing missile against real
// shots from the gun, and the plain self-moving projectile.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "pool/PoolManager.h"
#include "shooter/HormingMissle.h"
#include "shooter/InterceptorTemplates.h"
#include "shooter/OnShootBallDestroyer.h"
#include "shooter/Projectile.h"
#include "shooter/ShooterScenario.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr BallColor kOtherColor = BallColor::Green;
// Stops the build if the allowed colour becomes this one; the shots meant to be claimed would
// otherwise be shots the turret lets pass.
static_assert(kOtherColor != InterceptorTemplates::ALLOW_COLOR);

// Top-level objects of the active scene that are active and carry T.
template <typename T>
std::vector<T*> ActiveWith(platform::Engine& engine) {
  // Looks at root objects of the active scene only, so a component on a child or on a copy in the
  // persistent scene is not found.
  std::vector<T*> out;
  for (GameObject* o : engine.ActiveScene().RootObjects())
    if (o->activeInHierarchy() && !o->IsDestroyQueued())
      if (T* c = o->GetComponent<T>()) out.push_back(c);
  return out;
}

// Pooled copies live in the persistent scene, new ones in the active scene.
std::vector<GameObject*> ActiveNamed(platform::Engine& engine, const std::string& name) {
  // Matches the whole name, so it relies on copies keeping their template's name unaltered.
  std::vector<GameObject*> out;
  for (platform::Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
    for (GameObject* o : scene->RootObjects())
      if (o->activeInHierarchy() && o->name == name) out.push_back(o);
  return out;
}

// [SECTION] Turret and missile

class TurretTest : public ::testing::Test {
 protected:
  int reports = 0;  // written by the projectile's event, so before the engine
  ShooterScenario sc;
  PlayFieldScenario& s = sc.s;
  platform::Subscription subscription;

  // The shot climbs along x = -6 from y = -3, and a turret at the default height of 3 stands six
  // units further up, beside that line.
  static constexpr float kShotX = -6;
  static constexpr float kGunY = -3;

  // The templates must be registered before PlaceTurret asks for one. Clearing the chains leaves
  // no chain ball in the way, so a claimed shot can be ended by the missile.
  void SetUp() override {
    InterceptorTemplates::Register(s.engine.templates());
    ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
    ASSERT_TRUE(s.StartPlay());
    s.Freeze();
    s.ClearChains();
  }

  // A turret `offset` units beside the shot's line, above the gun.
  OnShootBallDestroyer* PlaceTurret(float offset, float y = 3) {
    GameObject* o = GameObject::Instantiate(InterceptorTemplates::TURRET_TEMPLATE, {kShotX + offset, y, 0});
    return o ? o->GetComponent<OnShootBallDestroyer>() : nullptr;
  }

  // A shot of `config` fired straight up from under kShotX.
  PyrelProjectileScript* Fire(BallConfig config) {
    // Places the gun and shoots directly, without the touch surface and its shot interval.
    sc.gun()->SetPosition({kShotX, kGunY, 0});
    sc.gun()->SetLocalRotation(platform::Quat::Identity());
    sc.shooter().Shoot();
    PyrelProjectileScript* p = sc.LastProjectile();
    if (!p) return nullptr;
    // Shoot launches whatever ball the shooter holds, so the wanted one is put in afterwards. No
    // frame has run yet, so the turret first meets the shot with this config.
    p->SetBallConfig(config);
    subscription = p->OnBallDetonated.Subscribe(
        [this](float, BallConfig, platform::Transform*, platform::TrackSpline*) { ++reports; });
    return p;
  }

  std::vector<HormingMissle*> Missiles() { return ActiveWith<HormingMissle>(s.engine); }
};

struct PassCase {
  const char* name;
  BallConfig config;
  bool claimed;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PassCase; without it a failure would show the raw bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class TurretPassTest : public TurretTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TurretPassTest, FacesEveryShotAndClaimsOnlyPlainShotsOfOtherColours) {
  const PassCase& c = GetParam();
  OnShootBallDestroyer* turret = PlaceTurret(1.5f);
  ASSERT_NE(turret, nullptr);
  PyrelProjectileScript* p = Fire(c.config);
  ASSERT_NE(p, nullptr);
  platform::GameObject* shot = p->gameObject();
  // Spinning alone keeps the turret looking out of the play plane; only the glance at the
  // shot points it into the plane, at the shot.
  auto facesShot = [&] {
    // Both vectors have length one, so their dot product is the cosine of the angle between them:
    // above cos 20°, about 0.94, the turret looks within 20 degrees of the shot.
    const Vec3 towards = (shot->transform()->position() - turret->transform()->position()).Normalized();
    return Vec3::Dot(turret->transform()->forward(), towards) > std::cos(20 * platform::Mathf::Deg2Rad);
  };
  // Stops on the first frame in which the turret faces the shot. The checks below depend on that:
  // the claim must be made by then, and the missile must still be within half a unit of the
  // turret.
  ASSERT_TRUE(s.RunUntil(facesShot, 0.5f)) << "the turret turns to the shot entering its zone";
  EXPECT_EQ(p->Triggered(), c.claimed);
  EXPECT_EQ(Missiles().size(), c.claimed ? 1u : 0u);
  if (c.claimed) {
    EXPECT_LT(Vec3::Distance(Missiles()[0]->transform()->position(), turret->transform()->position()), 0.5f)
        << "the missile leaves from the turret";
    EXPECT_EQ(Missiles()[0]->target(), p);
    // The chase that follows a claim is covered by MissileChaseTest; the rest here is for shots
    // that were let pass.
    return;
  }
  s.RunSeconds(0.5f);
  EXPECT_FALSE(p->Triggered());
  EXPECT_FALSE(p->Exploded());
  EXPECT_GT(shot->transform()->position().y, 8) << "the shot flew on past the turret";
}

// Bonus and Special carry the colour that gets a Common ball claimed, so it is their type that
// spares them. AllowedColour is the reverse: a Common ball spared by its colour.
INSTANTIATE_TEST_SUITE_P(
    Shots, TurretPassTest,
    ::testing::Values(PassCase{"AllowedColour", {BallType::Common, InterceptorTemplates::ALLOW_COLOR}, false},
                      PassCase{"Bonus", {BallType::Bonus, kOtherColor, BonusType::Bomb}, false},
                      PassCase{"Special", {BallType::Special, kOtherColor, BonusType::None, SpecialBallType::Slime},
                               false},
                      PassCase{"OtherColour", {BallType::Common, kOtherColor}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChaseCase {
  std::uint64_t seed;
  float offset;  // of the turret from the shot's line
};
void PrintTo(const ChaseCase& c, std::ostream* os) { *os << "seed " << c.seed << ", offset " << c.offset; }

class MissileChaseTest : public TurretTest, public ::testing::WithParamInterface<ChaseCase> {};

// Every seed turns the missile off its first heading differently; near and far passes of the
// zone give it a short and a long chase.
TEST_P(MissileChaseTest, BurstsTheClaimedShotWithinOneUnitAndNoReport) {
  // Seeded before the turret and the shot exist, so that the random numbers drawn during the chase
  // are the same on each run.
  platform::Random::InitState(GetParam().seed);
  ASSERT_NE(PlaceTurret(GetParam().offset), nullptr);
  PyrelProjectileScript* p = Fire({BallType::Common, kOtherColor});
  ASSERT_NE(p, nullptr);
  // Taken while the shot still flies, because the burst gives the look back to the pool.
  GameObject* visual = p->ballVisual();
  ASSERT_NE(visual, nullptr);
  ASSERT_TRUE(s.RunUntil([&] { return !Missiles().empty(); }, 0.5f));
  HormingMissle* missile = Missiles()[0];
  // The burst is expected to take one spare copy, so the pool must hold at least one at this point
  // for the count to drop.
  const int impactsBefore = Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE);
  // Returns on the frame of the burst, so the missile's position can still be compared with the
  // impact's below.
  ASSERT_TRUE(s.RunUntil([&] { return p->Exploded(); }, 1.0f)) << "caught well within its life";
  EXPECT_EQ(reports, 0) << "a burst in the air inserts nothing";
  EXPECT_FALSE(visual->activeSelf()) << "the look went back to the pool";
  EXPECT_FALSE(p->gameObject()->activeSelf());
  ASSERT_EQ(Pool::PoolManager::SpareCount(ShooterSetup::IMPACT_TEMPLATE), impactsBefore - 1) << "one impact";
  const std::vector<GameObject*> impacts = ActiveNamed(s.engine, ShooterSetup::IMPACT_TEMPLATE);
  ASSERT_EQ(impacts.size(), 1u);
  EXPECT_LT(Vec3::Distance(impacts[0]->transform()->position(), missile->transform()->position()),
            HormingMissle::HIT_DISTANCE)
      << "burst where the missile reached it";
}

// The seed alone makes the test's name, and GoogleTest needs names to be unique within a suite, so
// a new row needs a seed of its own.
INSTANTIATE_TEST_SUITE_P(SeedsAndPasses, MissileChaseTest,
                         ::testing::Values(ChaseCase{1, 1}, ChaseCase{2, -1}, ChaseCase{3, 1.5f},
                                           ChaseCase{4, -1.5f}, ChaseCase{5, 2.4f}, ChaseCase{6, 2.4f},
                                           ChaseCase{7, -2.4f}, ChaseCase{8, -2.4f}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

TEST_F(TurretTest, AMissileOutlivesItsTargetUntilThreeSecondsAfterLaunch) {
  ASSERT_NE(PlaceTurret(1.5f), nullptr);
  PyrelProjectileScript* p = Fire({BallType::Common, kOtherColor});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(s.RunUntil([&] { return !Missiles().empty(); }, 0.5f));
  // A handle turns false once the missile is destroyed, which the last check relies on; a plain
  // pointer would dangle there.
  platform::Handle<HormingMissle> missile = Missiles()[0];
  ASSERT_TRUE(s.RunUntil([&] { return p->Exploded(); }, 1.5f));
  s.RunFrames(2);
  ASSERT_TRUE(missile);
  EXPECT_TRUE(missile->done());
  EXPECT_EQ(missile->target(), nullptr);
  // The length of the chase varies, so the wait is worked out from the missile's own clock. If it
  // caught the shot after 0.6 s of its three, 2.4 s are left: the test looks at 2.9 s and again at
  // 3.1 s.
  const float left = HormingMissle::LIFETIME - missile->lifetime();
  // Keeps the next wait clearly above zero.
  ASSERT_GT(left, 0.2f);
  s.RunSeconds(left - 0.1f);
  EXPECT_TRUE(missile) << "still there before three seconds";
  s.RunSeconds(0.2f);
  EXPECT_FALSE(missile) << "gone after three seconds";
}

// A target given back to the pool and fired again is a new shot, no longer the turret's claim.
TEST_F(TurretTest, AMissileLetsGoOfATargetFiredAgain) {
  ASSERT_NE(PlaceTurret(1.5f), nullptr);
  PyrelProjectileScript* p = Fire({BallType::Common, kOtherColor});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(s.RunUntil([&] { return !Missiles().empty(); }, 0.5f));
  HormingMissle* missile = Missiles()[0];
  // What arming the copy for a new flight does, well away from the turret's zone.
  p->transform()->SetPosition({kShotX - 5, kGunY, 0});
  // Clearing the flag is what ends the claim. The shot now climbs along x = -11, at least 6.5
  // units from the turret at x = -4.5, so it is not claimed a second time.
  p->SetTriggered(false);
  s.RunFrames(3);
  EXPECT_TRUE(missile->done());
  // Longer than the one second in which MissileChaseTest expects a catch, so a missile still
  // chasing would have burst the shot by now.
  s.RunSeconds(1.5f);
  EXPECT_FALSE(p->Exploded()) << "the new shot flies on";
}

// No shot is fired, so no glance at one disturbs the spin. Over one second the change in angle
// equals the speed; the angles are subtracted without wrapping, so none may pass 360 degrees
// meanwhile.
TEST_F(TurretTest, TheTurretSpinsAtItsRotationSpeedOnEveryAxis) {
  OnShootBallDestroyer* turret = PlaceTurret(1.5f);
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(turret->rotateSpeed, Vec3::One() * turret->rotationSpeed);
  const Vec3 before = turret->transform()->localEulerAngles();
  s.RunSeconds(1.0f);
  const Vec3 after = turret->transform()->localEulerAngles();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(after[axis] - before[axis], turret->rotationSpeed, 0.5f) << axis;
}

// [SECTION] Plain projectile

class PlainProjectileTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr const char* kBurst = "TestBurst";

  platform::Engine engine;
  // Takes the engine at construction, so it must stay declared after it.
  platform::PhysicsSystem physics{engine};

  PlainProjectileTest() {
    engine.CreateScene("Test");
    // An empty builder is enough, since the tests find bursts by name and read only their
    // transform.
    engine.templates().Register(kBurst, [](GameObject&) {});
  }

  Projectile* Launch(Vec3 at, platform::Quat rotation, float speed, float lifetime) {
    GameObject* o = GameObject::Create("Plain");
    // Inactive until the fields are set, so that the projectile first becomes active with its
    // final speed, lifetime and burst template.
    o->SetActive(false);
    o->transform()->SetPositionAndRotation(at, rotation);
    auto* p = o->AddComponent<Projectile>();
    p->Speed = speed;
    p->LifeTime = lifetime;
    p->ExplosionTemplate = kBurst;
    o->SetActive(true);
    return p;
  }
  std::vector<GameObject*> Bursts() { return ActiveNamed(engine, kBurst); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }
};

TEST_F(PlainProjectileTest, BurstsOnceAtItsLifetimeAndKeepsItsObject) {
  // 0.49 s falls between frame 29 (0.483 s) and frame 30 (0.5 s), so rounding in the summed time
  // cannot shift the burst to another frame.
  Projectile* p = Launch({}, platform::Quat::Identity(), 6, 0.49f);
  // Kept because the burst removes the component, after which p must not be used.
  GameObject* object = p->gameObject();
  Run(29);  // 29/60 s: not yet
  EXPECT_TRUE(Bursts().empty());
  const Vec3 before = object->transform()->position();
  Run(1);
  ASSERT_EQ(Bursts().size(), 1u);
  EXPECT_EQ(Bursts()[0]->transform()->position(), before) << "where it was at the start of that frame";
  EXPECT_EQ(Bursts()[0]->transform()->rotation(), platform::Quat::Identity());
  EXPECT_NEAR(object->transform()->position().z, before.z + 6 * kFrame, 1e-4) << "the last step still happens";
  Run(30);
  EXPECT_EQ(Bursts().size(), 1u);
  EXPECT_EQ(object->GetComponent<Projectile>(), nullptr) << "the component went";
  EXPECT_FALSE(object->IsDestroyQueued()) << "the object stays";
  EXPECT_NEAR(object->transform()->position().z, before.z + 6 * kFrame, 1e-4) << "and stands still";
}

TEST_F(PlainProjectileTest, BurstsWhenAColliderLiesHalfAUnitAhead) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 0, 5.5f});  // its near face at z = 5
  wall->AddComponent<platform::BoxCollider>();
  engine.Frame(kFrame);  // the wall enters the physics world
  constexpr float speed = 12;  // 0.2 units a frame
  // A lifetime of 10 s is far beyond the loop's one second, so expiry cannot cause the burst.
  Projectile* p = Launch({}, platform::Quat::Identity(), speed, 10);
  GameObject* object = p->gameObject();
  float lastZ = 0;
  for (int i = 0; i < 60 && Bursts().empty(); ++i) {
    // Read before the frame runs, so after the loop it holds the position from which the bursting
    // frame started.
    lastZ = object->transform()->position().z;
    engine.Frame(kFrame);
  }
  ASSERT_EQ(Bursts().size(), 1u);
  const float burstZ = Bursts()[0]->transform()->position().z;
  EXPECT_FLOAT_EQ(burstZ, lastZ);
  EXPECT_LE(5 - burstZ, Projectile::LOOK_AHEAD + 1e-4f);
  // The gap shrinks by 0.2 a frame. With a reach of 0.5, the first frame to see the wall starts
  // with a gap above 0.3 and at most 0.5, which puts the burst between z = 4.5 and 4.7.
  EXPECT_GT(5 - burstZ, Projectile::LOOK_AHEAD - speed * kFrame) << "not before the wall came within reach";
  Run(10);
  EXPECT_EQ(Bursts().size(), 1u);
  EXPECT_EQ(object->GetComponent<Projectile>(), nullptr);
}

// The step is the world forward taken in the projectile's own axes, so a turn counts twice.
TEST_F(PlainProjectileTest, MovesByItsForwardTakenInItsOwnAxes) {
  struct Case {
    platform::Quat rotation;
    Vec3 heading;
  };
  // 45 degrees about y counts twice and gives 90, which is along x; -45 about x likewise gives
  // straight up. A turn about z leaves the forward axis alone, so the heading stays z.
  for (const Case& c : {Case{platform::Quat::Identity(), {0, 0, 1}}, Case{platform::Quat::Euler(0, 0, 90), {0, 0, 1}},
                        Case{platform::Quat::Euler(0, 45, 0), {1, 0, 0}},
                        Case{platform::Quat::Euler(-45, 0, 0), {0, 1, 0}}}) {
    Projectile* p = Launch({}, c.rotation, 6, 10);
    GameObject* object = p->gameObject();
    Run(10);
    const Vec3 moved = object->transform()->position();
    SCOPED_TRACE(::testing::Message() << "heading " << c.heading.x << "," << c.heading.y << "," << c.heading.z);
    // Ten frames at 6 units a second make 6 × 10 / 60 = 1 unit, and the start at the origin makes
    // the position the distance moved.
    EXPECT_NEAR(moved.Magnitude(), 1.0f, 1e-3);
    EXPECT_NEAR(Vec3::Distance(moved.Normalized(), c.heading), 0, 1e-3);
    GameObject::Destroy(object);
    // Gives the queued destruction a frame to take effect before the next case launches.
    Run(1);
  }
}

TEST_F(PlainProjectileTest, TheTemplateBurstsIntoTheShotImpact) {
  // The plain projectile bursts into the shooter's impact template, so both sets have to be
  // registered before it expires.
  ShooterSetup::RegisterTemplates(engine.templates());
  InterceptorTemplates::Register(engine.templates());
  GameObject* o = GameObject::Instantiate(InterceptorTemplates::PLAIN_PROJECTILE_TEMPLATE, {0, -8, 0},
                                          platform::Quat::Euler(-45, 0, 0));  // flies up the play plane
  ASSERT_NE(o, nullptr);
  // Rounds up to whole frames and adds one, to end just past expiry: a lifetime of 0.49 s would
  // give 30 + 1 = 31.
  const int frames = static_cast<int>(std::ceil(InterceptorTemplates::PLAIN_PROJECTILE_LIFETIME / kFrame)) + 1;
  Run(frames);
  EXPECT_EQ(ActiveNamed(engine, ShooterSetup::IMPACT_TEMPLATE).size(), 1u);
  EXPECT_NEAR(o->transform()->position().z, 0, 1e-3) << "stays in the play plane";
  // The object can still be read after the burst, which removes only the component. From y = -8 it
  // has climbed more than 20.5 units.
  EXPECT_GT(o->transform()->position().y, 12.5f) << "crossed the whole field";
}

}  // namespace
}  // namespace quorb::testing
