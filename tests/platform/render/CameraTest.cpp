#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"

namespace quorb::platform {
namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Vec3 a, Vec3 b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class RenderCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 2, -20});
    cam = go->AddComponent<Camera>();
  }
  Engine engine;
  Camera* cam = nullptr;
};

TEST_F(RenderCameraTest, CentreRayRunsAlongTheViewAxisFromTheNearPlane) {
  const Ray r = cam->ScreenPointToRay({270, 480, 0});
  ExpectNear(r.direction, {0, 0, 1});
  ExpectNear(r.origin, {0, 2, -20 + cam->nearClipPlane});
}

TEST_F(RenderCameraTest, EdgeRaysOpenByTheFieldOfView) {
  // Top centre: the ray leans up by half the vertical field of view.
  const Ray top = cam->ScreenPointToRay({270, 960, 0});
  EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z) * Mathf::Rad2Deg, 30.0f, 1e-3f);
  // Right edge: the horizontal half-angle follows from the aspect ratio; right is +x.
  const Ray right = cam->ScreenPointToRay({540, 480, 0});
  const float expected = std::atan(std::tan(30 * Mathf::Deg2Rad) * 540.0f / 960.0f) * Mathf::Rad2Deg;
  EXPECT_NEAR(std::atan2(right.direction.x, right.direction.z) * Mathf::Rad2Deg, expected, 1e-3f);
  // Bottom left is down and to the left: screen y grows upwards.
  const Ray corner = cam->ScreenPointToRay({0, 0, 0});
  EXPECT_LT(corner.direction.x, 0);
  EXPECT_LT(corner.direction.y, 0);
  cam->fieldOfView = 90;
  EXPECT_NEAR(cam->ScreenPointToRay({270, 960, 0}).direction.y, std::sqrt(0.5f), 1e-4f);
}

TEST_F(RenderCameraTest, WorldToScreenAndBackRoundTrip) {
  struct Case {
    const char* name;
    Vec3 cameraEuler;
    bool orthographic;
    Vec3 world;
  };
  const Case cases[] = {
      {"origin", {0, 0, 0}, false, {0, 0, 0}},
      {"gun position", {0, 0, 0}, false, {0, -10, 0}},
      {"deep track point", {0, 0, 0}, false, {4.5f, 9, 12}},
      {"tilted camera", {20, -10, 5}, false, {-3, 1, 4}},
      {"orthographic", {0, 0, 0}, true, {2, -3, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cam->transform()->SetRotation(Quat::Euler(c.cameraEuler));
    cam->orthographic = c.orthographic;
    const Vec3 s = cam->WorldToScreenPoint(c.world);
    ExpectNear(cam->ScreenToWorldPoint(s), c.world, 1e-3f);
    // The ray through that pixel passes through the point.
    const Ray r = cam->ScreenPointToRay(s);
    const Vec3 toPoint = c.world - r.origin;
    const Vec3 off = toPoint - r.direction * Vec3::Dot(toPoint, r.direction);
    EXPECT_LT(off.Magnitude(), 1e-3f);
  }
}

TEST_F(RenderCameraTest, KnownPointsLandOnKnownPixels) {
  // Straight ahead is the middle of the picture; depth is the distance along the view axis.
  ExpectNear(cam->WorldToScreenPoint({0, 2, 0}), {270, 480, 20});
  // At distance 20 with a 60° field the picture is 2·20·tan 30° high.
  const float halfHeight = 20 * std::tan(30 * Mathf::Deg2Rad);
  ExpectNear(cam->WorldToScreenPoint({0, 2 + halfHeight, 0}), {270, 960, 20}, 1e-2f);
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -30}).z, 0) << "behind the camera";
  // Turning the camera half round about y makes +x appear on the left.
  cam->transform()->SetRotation(Quat::Euler(0, 180, 0));
  cam->transform()->SetPosition({0, 2, 20});
  EXPECT_LT(cam->WorldToScreenPoint({1, 2, 0}).x, 270);
}

TEST_F(RenderCameraTest, MainIsTheTaggedEnabledCamera) {
  GameObject* other = GameObject::Create("Other");
  Camera* second = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace quorb::platform
