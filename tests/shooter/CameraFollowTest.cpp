// The lazy yaw follower of the main camera and the two-segment line drawer.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "shooter/FollowCameraRotation.h"
#include "shooter/TeleportArcCustom.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;

constexpr float kFrame = 1.0f / 60;

// Signed yaw in degrees, -180 … 180.
float Yaw(const platform::Transform* t) {
  const float y = t->rotation().EulerAngles().y;
  // A turn to the left comes back as an angle near 360: 300 becomes -60. Without this the expected
  // -6.67 would be compared with 353.33.
  return y > 180 ? y - 360 : y;
}

// [SECTION] Lazy yaw follower

class FollowCameraRotationTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  GameObject* camera = nullptr;
  FollowCameraRotation* follower = nullptr;
  // The game state is static and outlives the fixture. It is read here, before a test changes it,
  // and put back in TearDown so later tests start from the same state.
  GameState stateBefore = GameManager::currGameState();

  // The follower is given no reference to the camera; it has to find the tagged object by itself,
  // which the tests check through targetTransf().
  void SetUp() override {
    engine.CreateScene("Test");
    camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<platform::Camera>();
    follower = GameObject::Create("Follower")->AddComponent<FollowCameraRotation>();
  }
  void TearDown() override { GameManager::SetCurrGameState(stateBefore); }

  void CameraYaw(float degrees) { camera->transform()->SetRotation(Quat::Euler(0, degrees, 0)); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }
};

TEST_F(FollowCameraRotationTest, TurnsOnlyByTheLagBeyondItsDeadZone) {
  // With the camera at 60 the lag exceeds the dead zone of 20 by 40, and one frame turns the
  // follower by 40 × 10 / 60 = 6.67 degrees. At 15 the lag is inside the zone and nothing moves.
  // The row with time scale 0 expects the same turn as at scale 1, so the follower must run on
  // unscaled time.
  struct Case {
    float cameraYaw;
    float timeScale;
    float yawAfterOneFrame;  // 1/60 s × 10 × (lag − 20)
  };
  for (const Case& c : {Case{15, 1, 0}, Case{60, 1, 40.0f / 6}, Case{-60, 1, -40.0f / 6}, Case{100, 1, 80.0f / 6},
                        Case{60, 0, 40.0f / 6}}) {
    SCOPED_TRACE(::testing::Message() << "camera yaw " << c.cameraYaw << ", time scale " << c.timeScale);
    // Starting each case from yaw 0 makes the lag equal to the camera's yaw.
    follower->transform()->SetRotation(Quat::Identity());
    CameraYaw(c.cameraYaw);
    platform::Time::SetTimeScale(c.timeScale);
    Run(1);
    EXPECT_NEAR(Yaw(follower->transform()), c.yawAfterOneFrame, 0.05f);
  }
  EXPECT_EQ(follower->targetTransf(), camera->transform());
}

TEST_F(FollowCameraRotationTest, SettlesAtTheEdgeOfTheDeadZoneKeepingItsPitchAndRoll) {
  follower->transform()->SetRotation(Quat::Euler(10, 0, 5));
  CameraYaw(60);
  float previous = 0;
  // Five seconds of frames. Each one takes off about a sixth of the lag beyond the dead zone, so
  // what is left at the end is far below the tolerance.
  for (int i = 0; i < 300; ++i) {
    Run(1);
    const float yaw = Yaw(follower->transform());
    ASSERT_GE(yaw, previous - 1e-3f) << "never turns back";
    previous = yaw;
  }
  // The lag it measures includes the pitch and roll it keeps, so its yaw comes closer than 20.
  EXPECT_NEAR(Quat::Angle(follower->transform()->rotation(), camera->transform()->rotation()), 20, 0.05f);
  // A lag of yaw alone would end at 60 - 20 = 40. The pitch and roll use up part of the 20
  // degrees, so the yaw has to go further, but never as far as the camera's 60.
  EXPECT_GT(previous, 40);
  EXPECT_LT(previous, 60);
  const Vec3 e = follower->transform()->rotation().EulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-2);
  EXPECT_NEAR(e.z, 5, 1e-2);
}

TEST_F(FollowCameraRotationTest, SnapsToTheCameraYawWhenPlayStops) {
  struct Case {
    GameState from, to;
    bool snaps;
  };
  // No frame runs inside the loop, so the camera must be known before the first state change.
  Run(1);  // finds the camera
  // Leaving InGame snaps; entering it, or changing between two other states, does not.
  for (const Case& c : {Case{GameState::InGame, GameState::Pause, true},
                        Case{GameState::InGame, GameState::LevelEnding, true},
                        Case{GameState::Pause, GameState::InGame, false},
                        Case{GameState::Menu, GameState::Loading, false}}) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to));
    // Set before the rotation, because this step can itself snap: the last case goes from the
    // InGame left by the case before it to Menu. Setting the rotation afterwards wipes that out.
    GameManager::SetCurrGameState(c.from);
    follower->transform()->SetRotation(Quat::Euler(10, 0, 5));
    CameraYaw(60);
    GameManager::SetCurrGameState(c.to);
    // Checked without running a frame, so the snap must happen within the state change itself. It
    // ignores the dead zone and lands on 60, not 40.
    EXPECT_NEAR(Yaw(follower->transform()), c.snaps ? 60 : 0, 1e-2);
    const Vec3 e = follower->transform()->rotation().EulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-2);
    EXPECT_NEAR(e.z, 5, 1e-2);
  }
}

TEST_F(FollowCameraRotationTest, WithoutACameraItStandsStill) {
  GameObject::Destroy(camera);
  // Destroy only queues the object. Flushing before the first frame means the follower never gets
  // to see the camera.
  engine.FlushDestroys();
  follower->transform()->SetRotation(Quat::Euler(0, 30, 0));
  Run(5);
  GameManager::SetCurrGameState(GameState::InGame);
  // InGame to Pause is a change that would snap; with no target it must leave the yaw at 30.
  GameManager::SetCurrGameState(GameState::Pause);
  EXPECT_EQ(follower->targetTransf(), nullptr);
  EXPECT_NEAR(Yaw(follower->transform()), 30, 1e-3);
}

// [SECTION] Two-segment line

class TeleportArcCustomTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  TeleportArcCustom* arc = nullptr;
  platform::LineRenderer* line = nullptr;
  platform::LineRenderer* subline = nullptr;

  void SetUp() override {
    engine.CreateScene("Test");
    GameObject* root = GameObject::Create("Arc");
    // Inactive while the renderers and the scale are filled in, so the activation at the end of
    // SetUp finds them in place when it sets the widths and hides the lines.
    root->SetActive(false);
    line = Child(root, "Line");
    subline = Child(root, "SubLine");
    arc = root->AddComponent<TeleportArcCustom>();
    arc->lineRenderer = line;
    arc->sublineRenderer = subline;
    arc->scale = 3;
    root->SetActive(true);
  }
  static platform::LineRenderer* Child(GameObject* root, const char* name) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(root->transform(), false);
    return o->AddComponent<platform::LineRenderer>();
  }
};

TEST_F(TeleportArcCustomTest, StartsHiddenWithScaledWidthsAndShowsAndHidesBothLines) {
  for (const platform::LineRenderer* l : {line, subline}) {
    // The scale of 3 times a base width of 0.01.
    EXPECT_FLOAT_EQ(l->startWidth, 0.03f);
    EXPECT_FLOAT_EQ(l->endWidth, 0.03f);
    EXPECT_FALSE(l->enabled());
  }
  arc->Show();
  EXPECT_TRUE(line->enabled());
  EXPECT_TRUE(subline->enabled());
  arc->Hide();
  EXPECT_FALSE(line->enabled());
  EXPECT_FALSE(subline->enabled());
  arc->Show();
  // Both lines are showing at this point, so the check after reactivation proves that they are
  // hidden anew and not just still hidden.
  arc->gameObject()->SetActive(false);
  arc->gameObject()->SetActive(true);
  EXPECT_FALSE(line->enabled()) << "hidden again on every activation";
}

TEST_F(TeleportArcCustomTest, EachDrawCallSetsItsOwnLineEndFirst) {
  platform::Material material("ArcTest");
  const Vec3 start{1, 2, 3}, end{4, 5, 6};
  // The same checks run twice with the roles of the two lines swapped.
  for (const bool sub : {false, true}) {
    SCOPED_TRACE(sub ? "sub-line" : "main line");
    // Both lines go back to zero points and no material, so results of the first pass cannot
    // satisfy the second and a touched neighbour shows up.
    line->SetPositions({Vec3::Zero(), Vec3::Zero()});
    subline->SetPositions({Vec3::Zero(), Vec3::Zero()});
    line->SetSharedMaterial(nullptr);
    subline->SetSharedMaterial(nullptr);
    if (sub) arc->DrawSubLine(start, end, &material);
    else arc->DrawLine(start, end, &material);
    platform::LineRenderer* drawn = sub ? subline : line;
    platform::LineRenderer* other = sub ? line : subline;
    // The start goes to index 1 and the end to index 0; code that reads the points back must
    // expect this reversed order.
    EXPECT_EQ(drawn->GetPosition(1), start);
    EXPECT_EQ(drawn->GetPosition(0), end);
    EXPECT_EQ(drawn->sharedMaterial(), &material);
    EXPECT_EQ(other->GetPosition(0), Vec3::Zero()) << "the other line is left alone";
    EXPECT_EQ(other->GetPosition(1), Vec3::Zero());
    EXPECT_EQ(other->sharedMaterial(), nullptr);
  }
}

}  // namespace
}  // namespace quorb::testing
