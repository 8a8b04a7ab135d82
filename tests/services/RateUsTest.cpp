// The rating prompt: it opens the store page once, after a won level and back in the menu, for
// a player who started the app more than once and is past level 10; its star panel shows the
// right button for the rating and sends the rating to analytics.
#include "services/RateUs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "progress/EconomyTestSupport.h"
#include "services/CustomAnalytics.h"
#include "support/Announcer.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using S = GameState;

// The two lists are declared before the subscriptions whose callbacks write to them, so they are
// still there when the subscriptions are destroyed.
class RateUsTest : public EconomyTest {
 protected:
  ScopedSecureStore store{folder};
  platform::Engine engine;
  std::vector<std::string> opened;
  std::vector<std::string> events;
  platform::Subscription openedSub = platform::UrlOpener::Opened.Subscribe(
      [this](std::string_view url) { opened.emplace_back(url); });
  platform::Subscription eventSub = CustomAnalytics::onCustomEvent.Subscribe(
      [this](std::string_view name, const AnalyticsContents& contents) {
        // An event becomes one line of its name and its key=value pairs, such as "rate rate=4", so
        // that a test can compare it whole.
        std::string line(name);
        for (const auto& [k, v] : contents) line += " " + k + "=" + v;
        events.push_back(line);
      });

  struct Panel {
    GameObject* holder;
    RateUs* rate;
    GameObject* panel;
    GameObject* closeButton;
    GameObject* rateButton;
    std::vector<GameObject*> stars;
  };

  void SetUp() override {
    EconomyTest::SetUp();
    // With launching off, Opened still announces the address, which is what the tests read. The
    // switch is static, so TearDown has to turn it back on for other tests.
    platform::UrlOpener::SetLaunching(false);
    StartRun();
    engine.CreateScene("Game");
  }
  void TearDown() override {
    platform::UrlOpener::SetLaunching(true);
    EconomyTest::TearDown();
  }

  // The home screen's prompt, as a run builds it.
  Panel Build() {
    Panel p;
    p.holder = GameObject::Create("RatePrompt");
    // The prompt stays inactive until its page, panel, buttons and stars are set; activating it
    // earlier would let it start with empty fields.
    p.holder->SetActive(false);
    p.panel = GameObject::Create("Panel");
    p.closeButton = GameObject::Create("Close");
    p.closeButton->AddComponent<platform::Button>();
    p.rateButton = GameObject::Create("Rate");
    p.rateButton->AddComponent<platform::Button>();
    p.rate = p.holder->AddComponent<RateUs>();
    p.rate->storePage = "market://details?id=org.quorb.game";
    p.rate->panel = p.panel;
    p.rate->closeButton = p.closeButton;
    p.rate->rateButton = p.rateButton;
    for (int i = 0; i < RateUs::HIGHEST_RATING; ++i) {
      p.stars.push_back(GameObject::Create("Star"));
      p.rate->stars.push_back(p.stars.back());
    }
    p.holder->SetActive(true);
    return p;
  }
  // The level is the one the player has reached, one past the level just won: 11 stands for a win
  // on level 10.
  void Progress(int sessions, int currentLevel) {
    statistics->Statistics["Session"] = sessions;
    GameDataStorageManager::LoadedGameProgressData.lastPlayedLevelNewOrder = currentLevel;
  }
  static void WinThenMenu() {
    Announcer::StateChanged(S::InGame, S::LevelComplete);
    Announcer::StateChanged(S::LevelComplete, S::Menu);
  }
  // The click goes straight to the button's handler, so neither the pointer's position nor the
  // layout plays a part.
  static void Click(GameObject* o) {
    platform::PointerEventData data;
    o->GetComponent<platform::Button>()->OnPointerClick(data);
  }
};

TEST_F(RateUsTest, TheStorePageOpensOnlyPastItsBounds) {
  struct Case {
    const char* name;
    int sessions;
    int currentLevel;
    bool opens;
  };
  // Each bound is tested at its edge: one start is too few and two are enough, while level 10 is
  // too low and 11 is enough.
  const Case cases[] = {
      {"the first start", 1, 11, false},
      {"the second start, level 10 just won", 2, 11, true},
      {"the second start, level 9 just won", 2, 10, false},
      {"many starts, far on", 40, 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that opens the page leaves its mark in the store, and with that mark the next prompt
    // would remove itself instead of asking.
    store->DeleteAll();
    opened.clear();
    Panel p = Build();
    Progress(c.sessions, c.currentLevel);
    WinThenMenu();
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(store->GetInt(RateUs::RATED_KEY), c.opens ? 1 : 0);
    if (c.opens) {
      EXPECT_EQ(opened[0], "market://details?id=org.quorb.game");
      EXPECT_FALSE(p.panel->activeSelf());
    }
    GameObject::Destroy(p.holder);
    // Destroy takes effect at the flush. Without it the old prompt could still hear the next
    // case's win and open the page a second time.
    engine.FlushDestroys();
  }
}

TEST_F(RateUsTest, ALostLevelBetweenTheWinAndTheMenuKeepsItFromAsking) {
  Build();
  // Two starts and level 11 satisfy the bounds, so the lost level is the one thing that can hold
  // the prompt back.
  Progress(2, 11);
  Announcer::StateChanged(S::InGame, S::LevelComplete);
  Announcer::StateChanged(S::LevelComplete, S::Loading);
  Announcer::StateChanged(S::InGame, S::GameOver);
  Announcer::StateChanged(S::GameOver, S::Menu);
  EXPECT_TRUE(opened.empty());
}

TEST_F(RateUsTest, OnceOfferedItNeverAsksAgainAndGoesAtTheNextStart) {
  Panel p = Build();
  Progress(2, 11);
  WinThenMenu();
  WinThenMenu();
  EXPECT_EQ(opened.size(), 1u);
  // After reopening, the mark that the prompt was offered has to come from the store's file, as it
  // would at a real start.
  store.Reopen();
  GameObject::Destroy(p.holder);
  engine.FlushDestroys();
  Panel next = Build();
  // The handle is taken before the flush because it turns null when the object is destroyed,
  // whereas the plain pointer in next would be left dangling.
  const platform::Handle<GameObject> prompt = next.holder;
  engine.FlushDestroys();
  EXPECT_EQ(prompt.Get(), nullptr) << "rated2 = 1 removes the prompt";
}

TEST_F(RateUsTest, TheChosenRatingShowsItsStarsAndItsButton) {
  struct Case {
    int star;
    bool close, rate;
  };
  // Ratings 3 and 4 are the edge between the buttons: up to 3 the close button shows, from 4 the
  // rate button does.
  const Case cases[] = {{1, true, false}, {3, true, false}, {4, false, true}, {5, false, true}};
  Panel p = Build();
  EXPECT_FALSE(p.closeButton->activeSelf() || p.rateButton->activeSelf()) << "no button before a star";
  for (const Case& c : cases) {
    SCOPED_TRACE("rating " + std::to_string(c.star));
    p.rate->SetStar(c.star);
    // Stars count from 0, so a rating of 3 lights stars 0, 1 and 2 and must also put out any lit
    // by an earlier, higher rating.
    for (int i = 0; i < RateUs::HIGHEST_RATING; ++i) EXPECT_EQ(p.stars[i]->activeSelf(), i < c.star) << "star " << i;
    EXPECT_EQ(p.closeButton->activeSelf(), c.close);
    EXPECT_EQ(p.rateButton->activeSelf(), c.rate);
  }
  // The last rating was 5, so the rate button is the one expected to remain.
  p.rate->SetStar(0);
  EXPECT_TRUE(p.rateButton->activeSelf()) << "any other value leaves the buttons";
}

TEST_F(RateUsTest, TheRateButtonSendsTheRatingAndTheCloseButtonClosesToo) {
  Panel p = Build();
  p.rate->SetStar(4);
  Click(p.rateButton);
  EXPECT_EQ(events, (std::vector<std::string>{"rate rate=4"}));
  p.rate->SetStar(2);
  // The panel is opened by hand so that the last check cannot pass merely because it was closed
  // already.
  p.panel->SetActive(true);
  Click(p.closeButton);
  EXPECT_EQ(events.back(), "rate rate=2");
  EXPECT_FALSE(p.panel->activeSelf());
}

}  // namespace
}  // namespace quorb::testing
