// The ball: its look from the components table, placing, re-colouring, blowing up and going
// back to the pool.
#include <gtest/gtest.h>

#include "core/ports/FieldBonuses.h"
#include "platform/events/Port.h"

#include "core/BallColoredComponentsManager.h"
#include "platform/physics/Collider.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

// Drives one pooled ball at a time through placing, re-colouring, destruction and pooling, on a
// field with a single straight track. The fixture activates its own components table, whose first
// row names a pooled effect, so a shown effect can be read from the pool's spare count. Tests take
// a ball from the pool, place it with a config, and then check its visual, collider and flags. The
// lookup test needs no ball: it activates a second table and queries the static lookup directly.
class BallTest : public PlayFieldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.Load(R"({"ballCount": 10})", s.StraightTracks(1)));
    // A table whose Red row has a colour-change effect (and so the same as its explosion).
    s.engine.templates().Register("TestPop", [](platform::GameObject&) {});
    BallColoredComponentsList table = PlayFieldScenario::Table();
    table.ballColoredComponents[0].colorChangedTemplate = {"TestPop", 2};
    // The host stays inactive until the list is assigned, so the manager is activated with its
    // rows already in place.
    platform::GameObject* host = platform::GameObject::Create("Table");
    host->SetActive(false);
    host->AddComponent<BallColoredComponentsManager>()->ballColoredComponentsList = table;
    host->SetActive(true);
  }
  // Hands out the ball unplaced; a test must call SetPositionAndActivate before it relies on a
  // look, a collider state or a track.
  Ball* NewBall() {
    platform::GameObject* o = Pool::PoolManager::GetObjectForType(PlayFieldSetup::BALL_TEMPLATE, false, {}, {});
    return o->GetComponent<Ball>();
  }
  // An effect taken from the pool lowers this count by one, so tests take a baseline first and
  // compare against it.
  int Pops() { return Pool::PoolManager::SpareCount("TestPop"); }
};

TEST_F(BallTest, LookupFindsTheRowOfTheConfiguration) {
  BallColoredComponentsList table;
  auto row = [](const char* name, BallType type, BallColor color, BonusType bonus = BonusType::None) {
    BallColoredComponents r;
    r.name = name;
    r.ballType = type;
    r.ballColor = color;
    r.bonunsType = bonus;
    return r;
  };
  // Row order matters. The blue bomb stands before the red one, so a lookup that ignored colour
  // would return the wrong bomb, and the green Final row stands before the red one to show that
  // the first Final row wins.
  table.ballColoredComponents = {row("red", BallType::Common, BallColor::Red),
                                 row("bomb blue", BallType::Bonus, BallColor::Blue, BonusType::Bomb),
                                 row("bomb red", BallType::Bonus, BallColor::Red, BonusType::Bomb),
                                 row("final", BallType::Final, BallColor::Green),
                                 row("final 2", BallType::Final, BallColor::Red),
                                 row("special", BallType::Special, BallColor::Red)};
  platform::GameObject* host = platform::GameObject::Create("Table2");
  host->SetActive(false);
  host->AddComponent<BallColoredComponentsManager>()->ballColoredComponentsList = table;
  host->SetActive(true);
  struct Case {
    BallConfig config;
    const char* row;
  };
  // An empty name means no row matched. Final with Red yields "final", the green row, although
  // "final 2" is red; a bomb has to match in both bonus type and colour, so Laser Red and Bomb
  // Green find nothing.
  const Case cases[] = {
      {{BallType::Common, BallColor::Red}, "red"},
      {{BallType::Common, BallColor::Blue}, ""},
      {{BallType::Bonus, BallColor::Red, BonusType::Bomb}, "bomb red"},
      {{BallType::Bonus, BallColor::Red, BonusType::Laser}, ""},
      {{BallType::Bonus, BallColor::Green, BonusType::Bomb}, ""},
      {{BallType::Final, BallColor::Red}, "final"},
      {{BallType::Special, BallColor::Red, BonusType::None, SpecialBallType::Slime}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.config));
    EXPECT_EQ(BallColoredComponentsManager::GetBallComponentsByConfig(c.config).name, c.row);
  }
}

TEST_F(BallTest, PlacingShowsTheLookWithoutEffectAndReColouringAnInitializedBallShowsIt) {
  Ball* b = NewBall();
  // The baseline is read before placing, so an effect shown by the placing itself would be
  // noticed.
  const int pops = Pops();
  b->SetPositionAndActivate({BallType::Common, BallColor::Red}, 0, s.spline(0));
  EXPECT_EQ(Pops(), pops) << "a fresh ball shows no colour change";
  ASSERT_NE(b->ballVisual(), nullptr);
  EXPECT_EQ(b->ballVisual()->transform()->parent(), b->transform());
  EXPECT_EQ(b->ballVisual()->name, "TestLook_Red");
  EXPECT_TRUE(b->initialized());

  // The colour stays Red, so the effect follows from the true flag and not from a real change of
  // colour.
  b->SetNewConfig({BallType::Common, BallColor::Red}, true);
  EXPECT_EQ(Pops(), pops - 1) << "re-coloured on the track: the effect comes out of the pool";
  b->SetNewConfig({BallType::Common, BallColor::Green}, false);
  EXPECT_EQ(b->ballVisual()->name, "TestLook_Green");
}

TEST_F(BallTest, AFinalBallCannotBeHitAndABonusFlagAlwaysReports) {
  Ball* b = NewBall();
  int reports = 0;
  // The handler holds the counter by reference; the subscription is declared after the counter and
  // is therefore destroyed before it.
  auto sub = Ball::OnBonusBallStateChanged.Subscribe([&](Ball*) { ++reports; });
  b->SetPositionAndActivate({BallType::Final, BallColor::Blue}, 0, s.spline(0));
  ASSERT_NE(b->collider(), nullptr);
  EXPECT_FALSE(b->collider()->enabled());
  EXPECT_EQ(b->ballVisual()->name, "TestLook_Final") << "the Final row, whatever the colour";
  // Placing the same ball again as Common must undo the disabled collider, since one ball object
  // serves successive configs.
  b->SetPositionAndActivate({BallType::Common, BallColor::Blue}, 0, s.spline(0));
  EXPECT_TRUE(b->collider()->enabled());
  // Reports made while placing are discarded, so the count covers just the two calls below: the
  // second repeats the same value and still reports, giving 2.
  reports = 0;
  b->SetIsBonusBall(false);
  b->SetIsBonusBall(false);
  EXPECT_EQ(reports, 2);
}

TEST_F(BallTest, BlowingUpShowsTheExplosionDropsTheBonusAndPoolingLeavesNothingBehind) {
  Ball* b = NewBall();
  b->SetPositionAndActivate({BallType::Common, BallColor::Red}, 3, s.spline(0));
  b->SetIsBonusBall(true);
  std::vector<platform::Vec3> bonuses;
  // A local struct cannot use the test's local variables directly, so it reaches the list through
  // a pointer, which has to be set before anything can call SpawnBonusOnPos.
  struct Bonuses : FieldBonuses {
    std::vector<platform::Vec3>* freed;
    void SpawnBonusOnPos(platform::Vec3 at) override { freed->push_back(at); }
  } bonusAnswer;
  bonusAnswer.freed = &bonuses;
  platform::Port<FieldBonuses>::Registration bonusRegistration{bonusAnswer};
  const int pops = Pops();
  b->Destroy();
  EXPECT_EQ(Pops(), pops - 1) << "no projectile: the colour-change effect is the explosion";
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_FALSE(b->isBonusBall());
  // The visual is fetched before pooling so that it can still be inspected afterwards, when the
  // ball may no longer refer to it.
  platform::GameObject* visual = b->ballVisual();
  b->ClearVisualsAndPool();
  EXPECT_FALSE(visual->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_EQ(b->track(), nullptr);
  EXPECT_FALSE(b->initialized());
  EXPECT_EQ(b->specialBallLink, nullptr);
}

TEST_F(BallTest, AVisualMovedOffItsBallIsPutBack) {
  Ball* b = NewBall();
  b->SetPositionAndActivate({BallType::Common, BallColor::Red}, 3, s.spline(0));
  platform::Transform* v = b->ballVisual()->transform();
  v->SetParent(nullptr, true);
  // The visual is put back during a frame, not at the moment it is moved, so a frame has to run
  // before each check.
  s.RunFrames(1);
  EXPECT_EQ(v->parent(), b->transform());
  // Here the parent is still right and only the offset is wrong, which shows that the local
  // position is restored separately from the parent.
  v->SetLocalPosition({0, 1, 0});
  s.RunFrames(1);
  EXPECT_EQ(v->localPosition(), platform::Vec3::Zero());
}

}  // namespace
}  // namespace quorb::testing
