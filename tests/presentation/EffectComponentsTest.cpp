// The small self-animating components: fading a colour, scrolling a texture, moving back and
// forth, turning, facing the camera, widening to the screen, riding on points, fading a text,
// bursting pieces, sloshing liquid, the spawn portal's flow and particles coloured like the
// gun's ball.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quat.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Screen.h"
#include "presentation/AddExplosionForceOnEnable.h"
#include "presentation/FadeColor.h"
#include "presentation/LookAtCamera.h"
#include "presentation/MoveUV.h"
#include "presentation/MovingObject.h"
#include "presentation/ParentOnEnable.h"
#include "presentation/ParticleColorSetter.h"
#include "presentation/PortalEmission.h"
#include "presentation/RandomRotation.h"
#include "presentation/SpriteAspectRatio.h"
#include "presentation/TextFader.h"
#include "presentation/Wobble.h"
#include "shooter/ShooterScenario.h"
#include "support/LogCapture.h"

namespace quorb::testing {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

// One simulated frame; times in these tests are turned into whole numbers of it.
constexpr float kFrame = 1.0f / 60.0f;

class EffectComponentsTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  // Declared after the engine it is built on, and therefore destroyed before it.
  platform::TweenSystem tweens{engine};

  void SetUp() override { engine.CreateScene("Effects"); }
  void RunSeconds(float seconds) {
    // Rounds instead of truncating, because 0.1f / kFrame may come out just under 6 and would lose
    // a frame. 0.25 seconds gives 15 frames.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) engine.Frame(kFrame);
  }
  // An inactive object to equip; SetActive(true) wakes it.
  static GameObject* Make(const char* name, Vec3 at = {}) {
    GameObject* o = GameObject::Create(name);
    // Kept inactive so that a test can add components and set their fields before they wake.
    o->SetActive(false);
    o->transform()->SetPosition(at);
    return o;
  }
};

TEST_F(EffectComponentsTest, AFaderStartsClearAndFadesEachWayOnceOverItsTime) {
  GameObject* o = Make("Tube");
  auto* look = o->AddComponent<platform::MeshRenderer>();
  auto* fade = o->AddComponent<FadeColor>();
  fade->rend = look;
  fade->originalColor = {1, 0.2f, 0.1f, 0.8f};
  fade->clearColor = {1, 0.2f, 0.1f, 0};
  o->SetActive(true);
  // Reads the material anew on each call, so one lambda serves for every stage of the fade.
  auto alpha = [look] { return look->material()->color().a; };
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(fade->visible());

  fade->ShowIn();
  RunSeconds(0.25f);
  EXPECT_GT(alpha(), 0.2f);
  EXPECT_LT(alpha(), 0.8f);
  // The fade gets 0.25 + 0.3 = 0.55 seconds in all. A restart here would leave it only the last
  // 0.3 seconds.
  fade->ShowIn();  // already on its way: not started again
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(alpha(), 0.8f);
  EXPECT_TRUE(fade->visible());

  // The second call must not disturb the fade that the first has begun; the way out gets the same
  // 0.55 seconds.
  fade->FadeOut();
  fade->FadeOut();
  RunSeconds(0.55f);
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(fade->visibleFuture());
}

TEST_F(EffectComponentsTest, AScrollingTextureFollowsGameTimeAndAMissingOneIsSaidOnce) {
  GameObject* o = Make("Rays");
  auto* look = o->AddComponent<platform::MeshRenderer>();
  look->material()->SetTextureOffset(platform::Material::kMainTex, {0.1f, 0.7f});
  auto* scroll = o->AddComponent<MoveUV>();
  scroll->scrollSpeed = 0.5f;
  o->SetActive(true);
  RunSeconds(2);
  const platform::Vec2 offset = look->material()->mainTextureOffset();
  // The x offset is speed times game time, so at time 2 it is 1.0 and not 1.1: the starting 0.1 is
  // replaced, not added to.
  EXPECT_NEAR(offset.x, 0.5f * platform::Time::time(), 1e-4f);
  EXPECT_FLOAT_EQ(offset.y, 0.7f) << "no speed along v keeps v";

  LogCapture log;
  GameObject* bare = Make("Plain");
  auto* plain = bare->AddComponent<platform::MeshRenderer>();
  bare->AddComponent<MoveUV>()->textureParamName = "_DetailTex";
  bare->SetActive(true);
  // Sixty frames run with the property missing, yet the message may appear only once.
  RunSeconds(1);
  EXPECT_EQ(log.CountContaining("Material prop not found: _DetailTex at Plain"), 1);
  EXPECT_FALSE(plain->material()->HasProperty("_DetailTex")) << "nothing was written";
}

TEST_F(EffectComponentsTest, AMovingObjectGoesToItsEndAndBackAtItsSpeed) {
  GameObject* end = Make("End", {2, 0, 0});
  end->SetActive(true);
  GameObject* o = Make("Mover", {0, 1, 0});
  auto* mover = o->AddComponent<MovingObject>();
  mover->endPointTransf = end;
  // The end point is moved after it was assigned but before the mover wakes, so its position must
  // not be taken at assignment.
  end->transform()->SetPosition({4, 1, 0});
  o->SetActive(true);
  struct Case {
    float after;  // seconds in all
    float x;
  };
  float elapsed = 0;
  // The way is 4 units long and takes 0.2 seconds, so the speed is 20 units a second. The mover is
  // at 2 after 0.1 seconds, at the end after 0.2 and home again after 0.4. One frame covers a
  // third of a unit, so a tolerance of 0.05 notices a single frame too many or too few.
  for (const Case c : {Case{0.1f, 2}, Case{0.2f, 4}, Case{0.3f, 2}, Case{0.4f, 0}}) {
    SCOPED_TRACE(c.after);
    RunSeconds(c.after - elapsed);
    elapsed = c.after;
    EXPECT_NEAR(o->transform()->position().x, c.x, 0.05f);
  }
}

TEST_F(EffectComponentsTest, TurningFacingAndWideningKeepToTheirRules) {
  GameObject* spinner = Make("Spinner");
  spinner->transform()->SetLocalEulerAngles({0, 30, 0});
  spinner->AddComponent<RandomRotation>()->RotateSpeed = {0, 90, 0};
  spinner->SetActive(true);
  RunSeconds(1);
  // Starts at 30 degrees and turns 90 a second for one second: 120.
  EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 120, 0.5f);

  GameObject* cameraObject = Make("Main Camera", {0, 2, -20});
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<platform::Camera>();
  cameraObject->SetActive(true);
  GameObject* label = Make("Label", {5, 2, 0});
  label->AddComponent<LookAtCamera>();
  label->SetActive(true);
  RunSeconds(kFrame);
  // Its front (−z) points at the camera.
  const Vec3 front = label->transform()->TransformDirection(Vec3::Back());
  const Vec3 toCamera = (cameraObject->transform()->position() - label->transform()->position()).Normalized();
  // A dot product above 0.999 means the two directions are less than about 2.6 degrees apart.
  EXPECT_GT(Vec3::Dot(front, toCamera), 0.999f);

  // The screen size is static and outlives this test, so it is kept here and put back at the end.
  // The checks in between are EXPECTs, which do not leave the function early.
  const int width = platform::Screen::width(), height = platform::Screen::height();
  struct Screen {
    int w, h;
    float yScale, xScale;
  };
  // The expected x scale is the y scale times width / height, held within 1 to 2: 1920 / 1080
  // gives 1.78, 3000 / 1000 is cut from 3 to 2, and 0.5 * 1.78 = 0.89 is raised to 1. The object's
  // own x scale of 7 plays no part.
  for (const Screen c : {Screen{1080, 1920, 1, 1}, Screen{1920, 1080, 1, 1.7777778f}, Screen{3000, 1000, 1, 2},
                         Screen{1920, 1080, 0.5f, 1}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at y scale " + std::to_string(c.yScale));
    // Set before the object wakes: the scale is checked straight after activation, with no frame
    // run.
    platform::Screen::SetSize(c.w, c.h);
    GameObject* back = Make("Background");
    back->transform()->SetLocalScale({7, c.yScale, 3});
    back->AddComponent<SpriteAspectRatio>();
    back->SetActive(true);
    EXPECT_NEAR(back->transform()->localScale().x, c.xScale, 1e-5f);
    EXPECT_EQ(back->transform()->localScale().z, 3);
  }
  platform::Screen::SetSize(width, height);
}

TEST_F(EffectComponentsTest, RidersTakeTheirPointsWhileActiveAndComeHomeAfter) {
  GameObject* home = Make("Home");
  GameObject* rider = Make("Rider", {9, 9, 9});
  // `true` keeps the world position, so the rider's local position under its home is (9, 9, 9) at
  // first.
  rider->transform()->SetParent(home->transform(), true);
  GameObject* point = Make("Point", {1, 2, 3});
  point->transform()->SetRotation(platform::Quat::Euler(0, 90, 0));
  home->SetActive(true);
  point->SetActive(true);
  rider->SetActive(true);
  GameObject* carrier = Make("Carrier");
  auto* ride = carrier->AddComponent<ParentOnEnable>();
  // The two lists are paired by index: the first rider goes to the first point.
  ride->transforms = {rider};
  ride->transformsPoints = {point};
  carrier->SetActive(true);
  EXPECT_EQ(rider->transform()->parent(), point->transform());
  EXPECT_NEAR(Vec3::Distance(rider->transform()->position(), {1, 2, 3}), 0, 1e-5f);
  EXPECT_NEAR(rider->transform()->eulerAngles().y, 90, 0.01f);
  carrier->SetActive(false);
  EXPECT_EQ(rider->transform()->parent(), home->transform());
  // Coming home means the home's own origin. The (9, 9, 9) offset the rider had before is not
  // restored.
  EXPECT_EQ(rider->transform()->localPosition().SqrMagnitude(), 0.0f);
}

TEST_F(EffectComponentsTest, AFadingTextAppearsOnActivationAndVanishesAtOnce) {
  GameObject* o = Make("Caption");
  auto* text = o->AddComponent<platform::TextMesh>();
  text->color = {1, 1, 0, 0};
  o->AddComponent<TextFader>()->duration = 1;
  o->SetActive(true);
  RunSeconds(0.5f);
  // Half of the one-second fade gives 0.5; the tolerance of 0.03 is a little under two frames.
  EXPECT_NEAR(text->color.a, 0.5f, 0.03f) << "linear by default";
  // 1.1 seconds in all, beyond the duration, so the alpha must have stopped at exactly 1.
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(text->color.a, 1);
  EXPECT_FLOAT_EQ(text->color.g, 1) << "only the alpha moves";
  o->SetActive(false);
  // No frame runs in between: the alpha is cleared by the deactivation itself, not by a fade.
  EXPECT_EQ(text->color.a, 0.0f);
}

TEST_F(EffectComponentsTest, BurstPiecesFlyWhenShownAndRestInPlaceWhenHidden) {
  // Only this test needs physics. As a local it is destroyed before the fixture's engine.
  platform::PhysicsSystem physics{engine};
  GameObject* holder = Make("Chest");
  // The centre lies half a unit below and half a unit to the left of the coin, so the push goes
  // outwards and up in equal parts. Gravity is off and cannot pull the coin back down.
  GameObject* centre = Make("Centre", {0, -0.5f, 0});
  centre->transform()->SetParent(holder->transform(), true);
  GameObject* coin = Make("Coin", {0.5f, 0, 0});
  coin->transform()->SetParent(holder->transform(), true);
  coin->AddComponent<platform::SphereCollider>();
  auto* body = coin->AddComponent<platform::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* burst = coin->AddComponent<AddExplosionForceOnEnable>();
  burst->rb = body;
  burst->explosionPos = centre;
  centre->SetActive(true);
  coin->SetActive(true);
  // The holder is shown last. Its children are already switched on by then, so showing it is what
  // sets off the burst, and hiding it later brings the coin to rest.
  holder->SetActive(true);
  RunSeconds(0.5f);
  EXPECT_GT(coin->transform()->localPosition().x, 0.8f) << "thrown away from the centre";
  EXPECT_GT(coin->transform()->localPosition().y, 0.1f) << "and up";
  holder->SetActive(false);
  EXPECT_TRUE(body->isKinematic());
  // Hiding makes the body kinematic again and puts the coin back at its starting place, so each
  // show begins from the same state.
  EXPECT_EQ(coin->transform()->localPosition().x, 0.5f);
  holder->SetActive(true);
  EXPECT_FALSE(body->isKinematic()) << "flies again on the next show";
}

TEST_F(EffectComponentsTest, ALiquidWobblesWhenMovedAndSettlesWhenLeftAlone) {
  GameObject* o = Make("Potion");
  auto* look = o->AddComponent<platform::MeshRenderer>();
  auto* wobble = o->AddComponent<Wobble>();
  o->SetActive(true);
  RunSeconds(0.5f);
  EXPECT_EQ(wobble->wobbleAmountX(), 0.0f) << "still liquid";
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    o->transform()->Translate({0.2f, 0, 0.1f});
    RunSeconds(kFrame);
    // The wobble swings to both sides of zero, so a single reading could fall near a crossing; the
    // largest size seen is kept instead.
    largest = std::max(largest, std::abs(wobble->wobbleAmountX()));
  }
  EXPECT_GT(largest, 0.005f);
  // The component's value and the one in the material must be the same after each frame, since the
  // material is what gets drawn.
  EXPECT_EQ(look->material()->GetFloat(Wobble::WOBBLE_X), wobble->wobbleAmountX());
  RunSeconds(6);
  // The same 0.005 that the moving liquid had to exceed now serves as the upper limit.
  EXPECT_LT(std::abs(wobble->wobbleAmountX()), 0.005f) << "settled";
}

TEST(PortalEmissionTest, ThePortalFlowsWhileTheLevelStillHasBallsToSpawn) {
  PlayFieldScenario field;
  ASSERT_TRUE(field.Load(R"({"ballCount": 6, "colors": 3})", PlayFieldScenario::StraightTracks(1)));
  GameObject* portal = GameObject::Create("Portal");
  portal->SetActive(false);
  auto* particles = portal->AddComponent<platform::ParticleSystem>();
  portal->AddComponent<PortalEmission>();
  // The portal wakes before play starts, so its component has to cope with a level that is not yet
  // running.
  portal->SetActive(true);
  ASSERT_TRUE(field.StartPlay());
  field.RunFrames(1);
  EXPECT_TRUE(particles->emission.enabled);
  // Waits until all 6 balls of the level have spawned; the ASSERT ends the test if the limit of 10
  // is reached first. One more frame then lets the component see the final count.
  ASSERT_TRUE(field.RunUntil([&] { return field.gm().spawnedBalls() >= 6; }, 10));
  field.RunFrames(1);
  EXPECT_FALSE(particles->emission.enabled);
}

TEST(ParticleColorSetterTest, ParticlesTakeTheColourOfTheGunsBall) {
  ShooterScenario sc;
  GameObject* o = GameObject::Create("MuzzleGlow");
  o->SetActive(false);
  auto* particles = o->AddComponent<platform::ParticleSystem>();
  auto* setter = o->AddComponent<ParticleColorSetter>();
  const Color red{1, 0, 0, 1}, laser{0, 1, 1, 1}, bombGreen{0, 1, 0, 1};
  // A common ball is looked up by its colour, a bonus by its bonus type alone: a green laser finds
  // the blue laser's entry, and a red bomb takes the bomb's green, not the red of the first entry.
  setter->BallColorBasedColors = {{BallConfig{BallType::Common, BallColor::Red}, red},
                                  {BallConfig{BallType::Bonus, BallColor::Blue, BonusType::Laser}, laser},
                                  {BallConfig{BallType::Bonus, BallColor::Red, BonusType::Bomb}, bombGreen}};
  o->SetActive(true);
  struct Case {
    const char* name;
    BallConfig ball;
    Color color;
  };
  const Case cases[] = {
      {"a red ball", {BallType::Common, BallColor::Red}, red},
      {"a blue ball without an entry", {BallType::Common, BallColor::Blue}, Color::White()},
      {"a laser bonus of another colour", {BallType::Bonus, BallColor::Green, BonusType::Laser}, laser},
      {"a red bomb", {BallType::Bonus, BallColor::Red, BonusType::Bomb}, bombGreen},
      {"a special ball", {BallType::Special, BallColor::Red, BonusType::None, SpecialBallType::Slime}, Color::White()},
  };
  // One setter goes through the cases in turn, so the white results also show that a ball without
  // an entry resets the colour and does not keep that of the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sc.shooter().SetBallConfig(c.ball);
    // The setter follows the gun in its own update, so a frame has to pass before the colours are
    // read.
    sc.s.RunFrames(1);
    EXPECT_EQ(particles->main.startColor.min, c.color);
    EXPECT_EQ(setter->currentColor(), c.color);
  }
}

}  // namespace
}  // namespace quorb::testing
