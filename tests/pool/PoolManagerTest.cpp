/*
 * Tests the object pool through its static calls: filling it, taking objects out, giving them back
 * and deleting a list. Each fixture test has its own engine with two registered templates, and
 * MakePool wakes a PoolManager on a host object with the wanted entries. SpareCount then shows how
 * many copies rest in the pool, which is how most rules here are observed. The last test builds
 * its engines by hand, because it needs one to end before the next begins.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "pool/PoolManager.h"

namespace quorb::Pool {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::Quat;
using platform::Vec3;

// Gives its object back to the pool when deactivated, like a timed return component.
struct ReturnsItselfOnDisable : platform::Component {
  // PoolObject deactivates the object, which lands here and calls PoolObject again while the first
  // call is still running. The pool must cope with that without listing the object twice.
  void OnDisable() override { PoolManager::PoolObject(gameObject()); }
};

class PoolManagerTest : public ::testing::Test {
 protected:
  Engine engine;

  void SetUp() override {
    // Registering a template only makes the name known to the engine; a pool for it exists once an
    // entry is added.
    engine.templates().Register("ball", [](GameObject&) {});
    engine.templates().Register("boomerang", [](GameObject& root) { root.AddComponent<ReturnsItselfOnDisable>(); });
  }
  void MakePool(std::vector<ObjectPoolEntry> entries) {
    GameObject* host = GameObject::Create("pool host");
    // The host stays inactive until its entries are set, so that the manager finds them when it
    // wakes. Added to an active host, it would wake with an empty table.
    host->SetActive(false);
    auto* pm = host->AddComponent<PoolManager>();
    pm->poolSettings.Entries = std::move(entries);
    host->SetActive(true);
  }
};

TEST_F(PoolManagerTest, RegistrationCountIsClampedToTwoThroughOneHundred) {
  MakePool({{"ball", 0}});
  EXPECT_EQ(PoolManager::SpareCount("ball"), 2);
  // A count of 1 is raised to 2 and added to the 2 already resting, giving 4. The limits apply to
  // each call, not to the total.
  PoolManager::AddPoolEntry("ball", 1);
  EXPECT_EQ(PoolManager::SpareCount("ball"), 4) << "each call adds copies";
  PoolManager::AddPoolEntry("boomerang", 250);
  EXPECT_EQ(PoolManager::SpareCount("boomerang"), 100);
}

TEST_F(PoolManagerTest, TheLastSpareIsNeverHandedOutButClonedFrom) {
  MakePool({{"ball", 2}});
  GameObject* first = PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(PoolManager::SpareCount("ball"), 1);
  // One spare is left, so the pool first grows by two to 3, then hands one out and keeps 2.
  GameObject* second = PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(PoolManager::SpareCount("ball"), 2) << "grew by two and handed out the old spare";
  EXPECT_EQ(second->name, "ball");
}

TEST_F(PoolManagerTest, OnlyPooledWithOneSpareReturnsNothingAndChangesNothing) {
  MakePool({{"ball", 2}});
  PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  // The `true` asks for pooled objects only: where the plain call would clone, this one returns
  // null.
  EXPECT_EQ(PoolManager::GetObjectForType("ball", true, {}, Quat::Identity()), nullptr);
  EXPECT_EQ(PoolManager::SpareCount("ball"), 1);
}

TEST_F(PoolManagerTest, UnknownNameReturnsNothingAndRegistersNothing) {
  MakePool({});
  // The engine has a "ball" template, but without a pool entry the name is still unknown here.
  EXPECT_EQ(PoolManager::GetObjectForType("ball", false, {}, Quat::Identity()), nullptr);
  EXPECT_EQ(PoolManager::SpareCount("ball"), 0);
  EXPECT_FALSE(PoolManager::DeletePool("ball"));
}

TEST_F(PoolManagerTest, HandedOutIsTopLevelPlacedAndActiveGivenBackIsInactiveUnderContainer) {
  MakePool({{"ball", 3}});
  const Vec3 at{1, 2, 3};
  const Quat rot = Quat::Euler(0, 90, 0);
  GameObject* o = PoolManager::GetObjectForType("ball", false, at, rot);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->transform()->parent(), nullptr);
  EXPECT_EQ(o->transform()->position(), at);
  EXPECT_LT(Quat::Angle(o->transform()->rotation(), rot), 1e-3f);
  EXPECT_TRUE(o->activeSelf());
  PoolManager::PoolObject(o);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(o->transform()->parent(), PoolManager::Container()->transform());
}

TEST_F(PoolManagerTest, GivingBackTwiceOrFromADisableHandlerListsItOnce) {
  MakePool({{"ball", 3}, {"boomerang", 3}});
  GameObject* o = PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  PoolManager::PoolObject(o);
  PoolManager::PoolObject(o);
  EXPECT_EQ(PoolManager::SpareCount("ball"), 3);
  GameObject* b = PoolManager::GetObjectForType("boomerang", false, {}, Quat::Identity());
  PoolManager::PoolObject(b);
  EXPECT_EQ(PoolManager::SpareCount("boomerang"), 3);
}

TEST_F(PoolManagerTest, RestedLongestGoesFirst) {
  MakePool({{"ball", 4}});
  GameObject* a = PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  GameObject* b = PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  PoolManager::PoolObject(b);
  // The list is now two originals, b, a. The next two calls take the originals, and the third
  // still finds two spares, so it hands out b without growing.
  PoolManager::PoolObject(a);
  // Two originals rest ahead of b and a.
  PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  EXPECT_EQ(PoolManager::GetObjectForType("ball", false, {}, Quat::Identity()), b);
}

TEST_F(PoolManagerTest, ListWithoutSparesRebuildsFromItsTemplateAndDeletePoolLeavesPlayAlone) {
  MakePool({{"ball", 2}});
  GameObject* out = PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  // Someone reactivates the last spare behind the pool's back.
  GameObject* stolen = PoolManager::Container()->transform()->GetChild(0)->gameObject();
  // An active object no longer counts as a spare, so the list has nothing left to clone from and
  // must go back to the template.
  stolen->SetActive(true);
  GameObject* fresh = PoolManager::GetObjectForType("ball", false, {}, Quat::Identity());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, stolen);
  EXPECT_TRUE(PoolManager::DeletePool("ball"));
  // Carries out pending destroys, so that the handle is checked after DeletePool has taken full
  // effect.
  engine.FlushDestroys();
  EXPECT_TRUE(platform::Handle<GameObject>(out)) << "instances out in play are not touched";
  EXPECT_EQ(PoolManager::SpareCount("ball"), 0);
}

TEST(PoolManagerGone, PoolObjectDoesNothingWithoutALivePoolManager) {
  {
    // The inner scope ends this engine, and its PoolManager with it, before the next one starts.
    // The static calls must then find no manager, rather than a leftover of the old one.
    Engine earlier;
    GameObject::Create("pool host")->AddComponent<PoolManager>();
  }
  Engine engine;  // the earlier container went with its engine
  GameObject* o = GameObject::Create("loose");
  PoolManager::PoolObject(o);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(o->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace quorb::Pool
