// The finished looks that carry behaviour: the colour-blind symbols follow their setting (read
// at start, changed live, saved), the final ball and every colour get their own look from the
// ball table, and the play area stays whole between the HUD's bars on phones and desktop windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/BallColoredComponentsList.h"
#include "core/PlayFieldSetup.h"
#include "platform/app/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "presentation/ColorBlindSymbol.h"
#include "progress/ColorBlindSymbols.h"
#include "presentation/PlayLooks.h"
#include "support/TempFolder.h"
#include "ui/BonusHudSetup.h"
#include "ui/PlayAreaFraming.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

class PlayLooksTest : public ::testing::Test {
 protected:
  TempFolder folder;
  platform::Engine engine;
  std::optional<BallColoredComponentsList> table;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    platform::SettingsStore::Instance().Open(folder.File("settings.json"));
    engine.CreateScene("Looks");
    table = BallColoredComponentsList::Load(PlayFieldSetup::BALL_COMPONENTS_TABLE, &error);
    ASSERT_TRUE(table) << error;
    PlayLooks::RegisterBallLooks(engine.templates(), *table);
  }
  void TearDown() override { platform::SettingsStore::Instance().DeleteAll(); }

  GameObject* Look(const std::string& name) { return GameObject::Instantiate(name, {}, platform::Quat::Identity()); }
  static platform::SpriteRenderer* Symbol(GameObject* look) {
    platform::Transform* t = look->transform()->Find("ColorBlindSymbol");
    return t ? t->gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true) : nullptr;
  }
};

TEST_F(PlayLooksTest, EveryColourHasItsOwnSymbolAndEveryBallTypeALook) {
  std::vector<std::string> sprites;
  for (const BallColoredComponents& row : table->ballColoredComponents) {
    SCOPED_TRACE(row.name);
    if (row.ballType != BallType::Common && row.ballType != BallType::Final) continue;
    GameObject* look = Look(row.ballVisualTemplate.Template);
    ASSERT_NE(look, nullptr);
    if (row.ballType == BallType::Final) {
      EXPECT_EQ(Symbol(look), nullptr) << "the final ball matches no colour";
      EXPECT_NE(look->transform()->Find("RingPivot"), nullptr);
      EXPECT_NE(look->transform()->Find("EndMark"), nullptr);
      continue;
    }
    platform::SpriteRenderer* s = Symbol(look);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(platform::Assets::File(s->sprite))) << s->sprite;
    for (const std::string& other : sprites) EXPECT_NE(other, s->sprite) << "two colours share a symbol";
    sprites.push_back(s->sprite);
    EXPECT_TRUE(engine.templates().Has(row.explosionTemplate)) << "the colour's burst";
  }
  EXPECT_EQ(sprites.size(), 5u);
}

TEST_F(PlayLooksTest, TheSymbolsFollowTheSettingLiveAndItIsSaved) {
  const std::string red = table->ballColoredComponents.front().ballVisualTemplate.Template;
  GameObject* before = Look(red);
  EXPECT_FALSE(ColorBlindSymbols::Enabled()) << "off when never set";
  EXPECT_FALSE(Symbol(before)->enabled());

  ColorBlindSymbols::SetEnabled(true);
  EXPECT_TRUE(Symbol(before)->enabled()) << "a ball already on the field shows it at once";
  EXPECT_TRUE(Symbol(Look(red))->enabled()) << "and so does a new one";
  // Saved: a store read again from its file still has it.
  platform::SettingsStore::Instance().Open(folder.File("settings.json"));
  EXPECT_TRUE(ColorBlindSymbols::Enabled());

  ColorBlindSymbols::SetEnabled(false);
  EXPECT_FALSE(Symbol(before)->enabled());
  // A ball that comes back from the pool shows the setting as it stands then.
  before->SetActive(false);
  platform::SettingsStore::Instance().SetInt(ColorBlindSymbols::KEY, 1);
  before->SetActive(true);
  EXPECT_TRUE(Symbol(before)->enabled());
}

TEST_F(PlayLooksTest, ThePlayAreaStaysWholeBetweenTheBarsOnEveryScreen) {
  struct Case {
    int w, h;
  };
  // Phones from 9:16 to 9:21, and desktop windows.
  const Case cases[] = {{540, 960}, {720, 1560}, {1080, 2520}, {1280, 720}, {1920, 1080}, {1000, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    platform::Screen::SetSize(c.w, c.h);
    GameObject* o = GameObject::Create("Camera");
    auto* camera = o->AddComponent<platform::Camera>();
    auto* framing = o->AddComponent<PlayAreaFraming>();
    framing->topBar = BonusHudSetup::TOP_BAR_HEIGHT;
    framing->bottomBar = BonusHudSetup::BOTTOM_BAR_HEIGHT;
    framing->Start();
    // The HUD canvas fits 1080x1920 in the window: its bars in window pixels.
    const float scale = std::min(c.w / 1080.0f, c.h / 1920.0f);
    const float top = framing->topBar * scale, bottom = framing->bottomBar * scale;
    for (float x : {framing->areaMin.x, framing->areaMax.x})
      for (float y : {framing->areaMin.y, framing->areaMax.y}) {
        const Vec3 p = camera->WorldToScreenPoint({x, y, 0});
        EXPECT_GE(p.x, -0.5f) << x << "," << y;
        EXPECT_LE(p.x, c.w + 0.5f) << x << "," << y;
        EXPECT_GE(p.y, bottom - 0.5f) << "under the bonus bar at " << x << "," << y;
        EXPECT_LE(p.y, c.h - top + 0.5f) << "under the top bar at " << x << "," << y;
      }
    // Fitted, not merely inside: it fills the free band's height or the window's width.
    const Vec3 low = camera->WorldToScreenPoint({framing->areaMin.x, framing->areaMin.y, 0});
    const Vec3 high = camera->WorldToScreenPoint({framing->areaMax.x, framing->areaMax.y, 0});
    const float fill = std::max((high.y - low.y) / (c.h - top - bottom), (high.x - low.x) / c.w);
    EXPECT_GT(fill, 0.9f);
    GameObject::Destroy(o);
  }
}

}  // namespace
}  // namespace quorb::testing
