// The punch animations: the gun's recoil on every shot, the chest squeezed by each soul that
// lands and jumping when it opens; each starts again from its base pose, skips vectors of
// zero, and comes back to rest.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "presentation/TweenAnimations.h"
#include "presentation/TweenAnimationsOnChestAddSoul.h"
#include "presentation/TweenAnimationsOnChestOpen.h"
#include "scoring/Chest.h"
#include "shooter/ShooterScenario.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

float Distance(Vec3 a, Vec3 b) { return Vec3::Distance(a, b); }

TEST(TweenAnimationsTest, EveryShotPunchesTheGunFromItsRestPoseAndItComesBack) {
  ShooterScenario sc;
  ASSERT_TRUE(sc.LoadStraight(GameMode::Classic));
  ASSERT_TRUE(sc.s.StartPlay());
  GameObject* barrel = GameObject::Create("Barrel");
  barrel->SetActive(false);
  barrel->transform()->SetLocalPosition({0, 1, 0});
  auto* recoil = barrel->AddComponent<TweenAnimations>();
  recoil->localPosOne = {0, -0.3f, 0};
  recoil->punch = false;  // ignored: a shot always punches
  barrel->SetActive(true);
  const Vec3 rest{0, 1, 0};

  sc.shooter().TryShoot();
  sc.s.RunFrames(3);
  const float kicked = Distance(barrel->transform()->localPosition(), rest);
  EXPECT_GT(kicked, 0.05f);
  EXPECT_EQ(barrel->transform()->localEulerAngles().SqrMagnitude(), 0.0f) << "no rotation was asked for";
  sc.s.RunSeconds(0.6f);
  EXPECT_LT(Distance(barrel->transform()->localPosition(), rest), 1e-4f) << "a punch springs back";

  // A shot in the middle of a punch starts over from the rest pose, not from where it is.
  sc.s.RunSeconds(0.25f);
  sc.shooter().TryShoot();
  sc.s.RunFrames(3);
  EXPECT_NEAR(Distance(barrel->transform()->localPosition(), rest), kicked, 1e-4f);

  barrel->SetActive(false);
  barrel->SetActive(true);
  EXPECT_LT(Distance(barrel->transform()->localPosition(), rest), 1e-6f) << "activation resets";
  sc.s.RunFrames(3);
  EXPECT_LT(Distance(barrel->transform()->localPosition(), rest), 1e-6f) << "and does not punch";
}

// A chest and two animated parts under it; souls and openings are its own to raise, so the
// chest counts a soul and opens through its operations.
class ChestAnimationsTest : public ::testing::Test {
 protected:
  PlayFieldScenario s;
  Chest* chest = nullptr;
  GameObject* squeezed = nullptr;
  GameObject* lid = nullptr;

  void SetUp() override {
    GameObject* root = GameObject::Create("Chest");
    root->SetActive(false);
    chest = root->AddComponent<Chest>();
    RequiriementElement combos;
    combos.Id = Chest::COMBO_ID;
    combos.Count = 4;
    chest->requiriementElements = {combos};
    chest->chestRarity = ChestRarity::Rare;
    squeezed = GameObject::Create("Body");
    squeezed->transform()->SetParent(root->transform(), false);
    auto* soul = squeezed->AddComponent<TweenAnimationsOnChestAddSoul>();
    soul->localScaleOne = {0.5f, 0.5f, 0.5f};
    lid = GameObject::Create("Lid");
    lid->transform()->SetParent(root->transform(), false);
    auto* open = lid->AddComponent<TweenAnimationsOnChestOpen>();
    open->rotateOne = {0, 0, 30};
    open->punch = false;  // a turn that stays
    root->SetActive(true);
  }
  float Squeeze() const { return squeezed->transform()->localScale().x - 1; }
};

TEST_F(ChestAnimationsTest, ASoulThatLandsSqueezesTheChestAndOpeningTurnsTheLid) {
  s.RunFrames(3);
  EXPECT_GT(std::abs(Squeeze()), 0.05f) << "the activation plays too";
  s.RunSeconds(0.6f);
  EXPECT_NEAR(Squeeze(), 0, 1e-4f);

  chest->AddSoul("Red");
  s.RunFrames(3);
  EXPECT_NEAR(Squeeze(), 0, 1e-4f) << "a soul of another id is not counted";
  chest->AddSoul(Chest::COMBO_ID);
  s.RunFrames(3);
  EXPECT_GT(std::abs(Squeeze()), 0.05f);
  EXPECT_EQ(lid->transform()->localEulerAngles().z, 0.0f) << "the lid waits for the opening";

  chest->OpenChest(1);
  s.RunSeconds(0.6f);
  EXPECT_NEAR(lid->transform()->localEulerAngles().z, 30, 0.01f);
}

}  // namespace
}  // namespace quorb::testing
