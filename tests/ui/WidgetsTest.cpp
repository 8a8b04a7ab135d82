// The menu's small widgets: tab animations that report the tab chosen, the leaderboards tab's
// lock, toggle colouring, the pop on activation and a toggle group that names its new choice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/GamesService.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/CustomAnalytics.h"
#include "services/SocialServicesManager.h"
#include "support/TempFolder.h"
#include "ui/BetterToggleGroup.h"
#include "ui/HomeScreenTabAnimation.h"
#include "ui/ToggleTextColorizer.h"
#include "ui/UILeaderboardsToggleEnabler.h"
#include "ui/UISpriteAnimationOnEnable.h"

namespace quorb::testing {
namespace {

using platform::GameObject;

// Each test wires one menu widget to the toggles, images or texts it controls, then changes a
// toggle, a service or an activation and reads what the widget did. The fixture supplies the
// engine and tween system that move the animations, and collects the "screen" analytics events so
// that a test can tell which choices were reported. Several widgets set themselves up on
// activation, so their holder is inactive until its fields are filled in. Some effects are
// expected within the call that causes them, others only after frames have run.
class WidgetsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  // Declared before the subscription whose callback writes to it, so it is still there when that
  // subscription is destroyed.
  std::vector<std::string> screens;
  platform::Subscription events = CustomAnalytics::onCustomEvent.Subscribe(
      [this](std::string_view name, const AnalyticsContents& c) {
        // Keeps the first name and value as "name=value", for instance "screen=Leaderboards"; an
        // event without contents is kept as an empty string, so it still counts as a report.
        if (name == "screen") screens.push_back(c.empty() ? "" : c[0].first + "=" + c[0].second);
      });
  platform::Engine engine;
  platform::TweenSystem tweens{engine};

  void SetUp() override { engine.CreateScene("Game"); }
  void RunSeconds(float s) {
    // The extra frame makes up for the fraction the cast drops, so an animation of this length
    // gets to its end: 0.51 seconds are 30.6 frames and run as 31.
    for (int i = 0; i < static_cast<int>(s / kFrame) + 1; ++i) engine.Frame(kFrame);
  }
};

TEST_F(WidgetsTest, ATabReportsOnlyTheChoicesThePlayerMakes) {
  auto* toggle = GameObject::Create("Tab")->AddComponent<platform::Toggle>();
  // Turned on before the tab animation exists, so activation meets a selected tab without a change
  // having been announced.
  toggle->SetIsOnWithoutNotify(true);
  auto* icon = platform::RectTransform::Create("Icon");
  GameObject* title = GameObject::Create("Title");
  GameObject* holder = GameObject::Create("TabAnimation");
  holder->SetActive(false);
  auto* tab = holder->AddComponent<HomeScreenTabAnimation>();
  tab->toggle = toggle;
  tab->icon = icon;
  tab->title = title;
  tab->tabName = "Leaderboards";
  holder->SetActive(true);
  RunSeconds(tab->animationTime);
  EXPECT_TRUE(screens.empty()) << "the state it starts in is no choice";
  EXPECT_FLOAT_EQ(icon->anchoredPosition().y, tab->selectedIconPos);
  EXPECT_TRUE(title->activeSelf());

  toggle->SetIsOn(false);
  RunSeconds(tab->animationTime);
  EXPECT_FLOAT_EQ(icon->anchoredPosition().y, tab->unselectedIconPos);
  EXPECT_FALSE(title->activeSelf());
  toggle->SetIsOn(true);
  // Exactly one entry shows that neither the starting state nor switching off was reported. No
  // frame runs after SetIsOn(true), so the report is made within that call.
  EXPECT_EQ(screens, (std::vector<std::string>{"screen=Leaderboards"}));
}

TEST_F(WidgetsTest, TheLeaderboardsTabIsLockedUntilThePlayerIsSignedIn) {
  auto* toggle = GameObject::Create("LeaderboardsTab")->AddComponent<platform::Toggle>();
  GameObject* lock = GameObject::Create("Lock");
  GameObject* particles = GameObject::Create("Particles");
  auto* icon = GameObject::Create("TabIcon")->AddComponent<platform::Image>();
  GameObject* holder = GameObject::Create("Enabler");
  holder->SetActive(false);
  auto* enabler = holder->AddComponent<UILeaderboardsToggleEnabler>();
  enabler->toggle = toggle;
  enabler->lockIcon = lock;
  enabler->particles = particles;
  enabler->tabIcon = icon;
  holder->SetActive(true);
  // No social services manager has been made in this test yet, and that alone must leave the tab
  // locked.
  engine.Frame(kFrame);
  EXPECT_FALSE(toggle->interactable());
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_FALSE(particles->activeSelf());
  EXPECT_EQ(icon->color, enabler->disabledColor);

  // Each of these three is built on the one before, so the reverse order of destruction takes the
  // manager down before the games service and the folder last.
  TempFolder folder;
  platform::GamesService games(folder.File(platform::GamesService::FILE_NAME));
  SocialServicesManager social(games, ServicesSettings{});
  // The tab was locked while already active, so it has to notice the sign-in while running, within
  // one frame and without being activated again.
  engine.Frame(kFrame);
  EXPECT_TRUE(toggle->interactable());
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_TRUE(particles->activeSelf());
  EXPECT_EQ(icon->color, platform::Color::White());
}

TEST_F(WidgetsTest, AToggleColoursItsTextsByItsState) {
  auto* toggle = GameObject::Create("Toggle")->AddComponent<platform::Toggle>();
  auto* text = GameObject::Create("Label")->AddComponent<platform::Text>();
  GameObject* holder = GameObject::Create("Colorizer");
  holder->SetActive(false);
  auto* colorizer = holder->AddComponent<ToggleTextColorizer>();
  colorizer->toggle = toggle;
  colorizer->_targetTexts = {text};
  holder->SetActive(true);
  EXPECT_EQ(text->color, colorizer->_normalColor);
  // The new colour is checked without a frame in between, so it has to follow from the toggle's
  // change itself.
  toggle->SetIsOn(true);
  EXPECT_EQ(text->color, colorizer->_selectedColor);
  toggle->SetInteractable(false);
  // The colours are applied by hand after the lock, so the test does not depend on SetInteractable
  // announcing a change. The toggle is still on, which sets the disabled and selected colours
  // against each other.
  colorizer->Apply();
  EXPECT_EQ(text->color, colorizer->_disabledColor) << "locked beats selected";
}

TEST_F(WidgetsTest, AnActivationPopsTheObjectAndADeactivationFinishesThePop) {
  GameObject* badge = GameObject::Create("Badge");
  // A resting scale other than 1 shows that the pop ends at the object's own scale and not at a
  // fixed one.
  badge->transform()->SetLocalScale({2, 2, 2});
  badge->SetActive(false);
  auto* pop = badge->AddComponent<UISpriteAnimationOnEnable>();
  pop->punchScale = {0, 0, 0};  // no punch: it grows from `scale`
  badge->SetActive(true);
  EXPECT_EQ(badge->transform()->localScale(), platform::Vec3(0, 0, 0));
  engine.Frame(kFrame);
  EXPECT_GT(badge->transform()->localScale().x, 0);
  // Only one frame of the pop has run, so without finishing it here the badge would keep a partly
  // grown scale.
  badge->SetActive(false);
  EXPECT_EQ(badge->transform()->localScale(), platform::Vec3(2, 2, 2)) << "finished at once";
}

TEST_F(WidgetsTest, AToggleGroupNamesTheToggleThatCameOn) {
  GameObject* group = GameObject::Create("Tabs");
  auto* better = group->AddComponent<BetterToggleGroup>();
  std::vector<platform::Toggle*> toggles;
  for (const char* name : {"Home", "Leaderboards", "Settings"}) {
    GameObject* o = GameObject::Create(name);
    // The toggles are made children of the group before its first frame, which is when it gathers
    // them.
    o->transform()->SetParent(group->transform());
    toggles.push_back(o->AddComponent<platform::Toggle>());
  }
  std::vector<platform::Toggle*> changes;
  // Subscribed before the first frame, so that the toggle the group turns on by itself is caught
  // as well.
  auto sub = better->OnChange.Subscribe([&changes](platform::Toggle* t) { changes.push_back(t); });
  engine.Frame(kFrame);  // its first frame gathers the toggles, and one of them must be on
  toggles[1]->SetIsOn(true);
  toggles[2]->SetIsOn(true);
  // Home comes from the first frame and the others from the two calls. Turning on Settings also
  // turns off Leaderboards, yet there is no fourth entry: only a toggle that comes on is named.
  EXPECT_EQ(changes, (std::vector<platform::Toggle*>{toggles[0], toggles[1], toggles[2]}));
  EXPECT_FALSE(toggles[1]->isOn()) << "one of a group at a time";
  EXPECT_EQ(better->Active(), toggles[2]);
}

}  // namespace
}  // namespace quorb::testing
