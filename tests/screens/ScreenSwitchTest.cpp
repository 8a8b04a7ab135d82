// Screens switched by game state, the buttons that change it, the screens' manager, the skip
// event and the busy indicator, over a real play field (so Pause really stops game time).
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/PlayFieldPorts.h"
#include "platform/events/Port.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "support/PlayFieldTest.h"
#include "screens/OnGameStateStatusChanger.h"
#include "screens/OnLoadingGameStateChanger.h"
#include "screens/SkipProvider.h"
#include "screens/UIManager.h"
#include "screens/UISkipButton.h"
#include "screens/UiButtonGameStateChange.h"
#include "screens/UiLaunchMode.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using S = GameState;

class ScreenSwitchTest : public ::testing::Test {
 protected:
  std::vector<std::pair<S, S>> changes;  // written by the state event, so before the engine
  // Held by pointer so that a test can throw the play field away and build a new one partway
  // through.
  std::unique_ptr<PlayFieldScenario> scenario = std::make_unique<PlayFieldScenario>();
  // The event belongs to GameManager and not to a play field, so the log goes on when the scenario
  // is replaced.
  platform::Subscription changeLog =
      GameManager::gameStateChanged.Subscribe([this](S a, S b) { changes.push_back({a, b}); });

  PlayFieldScenario& s() { return *scenario; }

  static GameObject* Screen(const char* name, bool active = true) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(active);
    return o;
  }
  // A switch on an object of its own, set up while inactive and then activated.
  static OnGameStateStatusChanger* Switch(std::vector<S> states, std::vector<GameObject*> targets, float delay = 0,
                                          bool disableOnOther = true) {
    // Inactive at first because the switch applies the current state as soon as it is activated;
    // by then its states, targets and delay must be in place.
    GameObject* holder = Screen("Switch", false);
    auto* sw = holder->AddComponent<OnGameStateStatusChanger>();
    sw->gameStates = std::move(states);
    for (GameObject* t : targets) sw->targetObjects.emplace_back(t);
    sw->delay = delay;
    sw->disableOnOther = disableOnOther;
    holder->SetActive(true);
    return sw;
  }
  // With backToPrevious set, the button ignores its own state and returns to the one before, so
  // such cases may pass any state here.
  static UiButtonGameStateChange* StateButton(S state, bool backToPrevious) {
    GameObject* o = Screen("StateButton", false);
    o->AddComponent<platform::Button>();
    auto* change = o->AddComponent<UiButtonGameStateChange>();
    change->gameState = state;
    change->justResetToPrevGameState = backToPrevious;
    o->SetActive(true);
    return change;
  }
  // A left click, as the pointer input delivers it to the button.
  static void Click(platform::Component* on) {
    // Default event data stands for a left click. The component passed in only serves to find the
    // Button on the same object.
    platform::PointerEventData click;
    on->gameObject()->GetComponent<platform::Button>()->OnPointerClick(click);
  }
  static void Set(S state) { GameManager::SetCurrGameState(state); }
};

// One switch is taken through a full show, a hide, and a show interrupted by Pause. The delay
// counts game time, and only the showing is delayed.
TEST_F(ScreenSwitchTest, ADelayedSwitchShowsLateHidesAtOnceAndItsPendingShowOutlivesTheState) {
  GameObject* hud = Screen("Hud");
  Switch({S::InGame}, {hud}, 0.5f);
  EXPECT_FALSE(hud->activeSelf()) << "the menu is not one of its states";

  Set(S::InGame);
  // The two runs add up to 0.45 s and 0.55 s, one on each side of the 0.5 s delay.
  s().RunSeconds(0.45f);
  EXPECT_FALSE(hud->activeSelf());
  s().RunSeconds(0.1f);
  EXPECT_TRUE(hud->activeSelf()) << "shown 0.5 s after entering InGame";

  Set(S::Pause);
  EXPECT_FALSE(hud->activeSelf()) << "hidden at once, with no delay";

  // Back in play and paused again within the delay: the show is still pending.
  Set(S::InGame);
  // Uses up 0.2 s of the delay; the remaining 0.3 s is what Pause then holds back.
  s().RunSeconds(0.2f);
  Set(S::Pause);
  EXPECT_EQ(platform::Time::timeScale(), 0.0f);
  s().RunSeconds(2);
  EXPECT_FALSE(hud->activeSelf()) << "game time stands still while paused, and so does the pending show";

  // A state the switch does not know: the pending show still runs out once time moves on.
  Set(S::LevelEnding);
  // 0.2 s before the pause and 0.25 s now make 0.45 s, still short of the delay; the next 0.1 s
  // passes it.
  s().RunSeconds(0.25f);
  EXPECT_FALSE(hud->activeSelf());
  s().RunSeconds(0.1f);
  EXPECT_TRUE(hud->activeSelf()) << "the pending show is not cancelled by a later state change";
}

TEST_F(ScreenSwitchTest, DeactivatingTheSwitchStopsItsPendingShow) {
  GameObject* hud = Screen("Hud");
  OnGameStateStatusChanger* sw = Switch({S::InGame}, {hud}, 0.5f);
  Set(S::InGame);
  s().RunSeconds(0.2f);
  // The pending show belongs to the switch's object and ends with its deactivation, unlike after a
  // mere change of state.
  sw->gameObject()->SetActive(false);
  Set(S::LevelEnding);
  // Active again in a state that isn't its own, so no new show starts; the second that follows is
  // longer than the 0.3 s the old one had left.
  sw->gameObject()->SetActive(true);
  s().RunSeconds(1);
  EXPECT_FALSE(hud->activeSelf());

  // Unsubscribed while inactive: changes made then are not seen until it is active again.
  sw->gameObject()->SetActive(false);
  Set(S::InGame);
  s().RunSeconds(1);
  EXPECT_FALSE(hud->activeSelf());
}

// The state is applied during activation itself: no frame runs and no state change is raised
// between creating the switch and the check.
TEST_F(ScreenSwitchTest, ActivationAppliesTheCurrentState) {
  struct Case {
    const char* name;
    S current;
    bool disableOnOther;
    bool targetActiveBefore;
    bool targetActiveAfter;
  };
  const Case cases[] = {
      {"in one of its states: shown", S::InGame, true, false, true},
      {"in another state: hidden", S::Menu, true, true, false},
      {"in another state, disableOnOther off: left shown", S::Menu, false, true, true},
      {"in another state, disableOnOther off: left hidden", S::Menu, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the switch exists, so the switch can't have learned of the state through the
    // event. Switches from earlier cases still react to it, but each has a target of its own.
    Set(c.current);
    GameObject* target = Screen("Target", c.targetActiveBefore);
    Switch({S::LevelStarting, S::InGame}, {target}, 0, c.disableOnOther);
    EXPECT_EQ(target->activeSelf(), c.targetActiveAfter);
  }
}

TEST_F(ScreenSwitchTest, EmptyAndDestroyedTargetsAreSkipped) {
  GameObject* gone = Screen("Gone");
  GameObject* panel = Screen("Panel", false);
  // The usable panel comes last, so stopping at the empty or the destroyed entry would leave it
  // hidden.
  Switch({S::Pause}, {nullptr, gone, panel});
  GameObject::Destroy(gone);
  // Lets the destruction take effect before the switch next goes through its targets.
  s().RunFrames(1);
  Set(S::InGame);
  Set(S::Pause);
  EXPECT_TRUE(panel->activeSelf());
  Set(S::InGame);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ScreenSwitchTest, StateButtonsSetTheirStateAndRaiseNothingForTheCurrentOne) {
  struct Case {
    const char* name;
    std::vector<S> before;  // states entered before the press
    S buttonState;
    bool backToPrevious;
    S after;
    bool raised;
    // Game time stands still in Pause alone, so this also shows that the button went through the
    // real state change.
    float timeScale;
  };
  // Most resume rows give the button Menu as its state and end elsewhere, which shows that the
  // previous state is used instead. Pressing for the state already in force raises no event and
  // leaves the time scale alone.
  const Case cases[] = {
      {"pause in play", {S::InGame}, S::Pause, false, S::Pause, true, 0},
      {"resume in Pause returns to the state before", {S::LevelStarting, S::InGame, S::Pause}, S::Menu, true,
       S::InGame, true, 1},
      {"resume from LevelStarting's pause", {S::LevelStarting, S::Pause}, S::Menu, true, S::LevelStarting, true, 1},
      {"resume when the previous state is the current one", {}, S::Menu, true, S::Menu, false, 1},
      {"pause while paused", {S::InGame, S::Pause}, S::Pause, false, S::Pause, false, 0},
      {"menu from Pause", {S::InGame, S::Pause}, S::Menu, false, S::Menu, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh play field starts from Menu with Menu before it.
    scenario.reset();
    scenario = std::make_unique<PlayFieldScenario>();
    for (S state : c.before) Set(state);
    UiButtonGameStateChange* button = StateButton(c.buttonState, c.backToPrevious);
    // Drops the changes made while getting into position, so that only the press is counted.
    changes.clear();
    Click(button);
    EXPECT_EQ(GameManager::currGameState(), c.after);
    EXPECT_EQ(changes.size(), c.raised ? 1u : 0u);
    EXPECT_EQ(platform::Time::timeScale(), c.timeScale);
  }
}

TEST_F(ScreenSwitchTest, ASecondUIManagerRemovesItselfAndTheFirstStaysInCharge) {
  GameObject* panel = Screen("SecondChance", false);
  auto* first = Screen("UIManager")->AddComponent<UIManager>();
  first->secondChancePanel = panel;
  GameObject* secondObject = Screen("UIManager2");
  secondObject->AddComponent<UIManager>();
  // The extra manager is given a frame to go; the check below finds its object still there,
  // without the component.
  s().RunFrames(1);
  EXPECT_EQ(secondObject->GetComponent<UIManager>(), nullptr);
  EXPECT_EQ(UIManager::Instance, first);

  // The play field still reaches the first one's panel, and every state change closes it.
  Screen("PlayFieldPorts")->AddComponent<PlayFieldPorts>();
  platform::Port<SecondChancePanel>::Get().ShowSecondChancePanel();
  EXPECT_TRUE(panel->activeSelf());
  Set(S::InGame);
  EXPECT_FALSE(panel->activeSelf());
  // Opened a second time to show that the closing isn't tied to InGame.
  first->ShowSecondChancePanel();
  Set(S::Pause);
  EXPECT_FALSE(panel->activeSelf()) << "closed whatever the new state";

  GameObject::Destroy(first->gameObject());
  s().RunFrames(1);
  // The shared pointer is cleared along with the manager, so later requests find nobody rather
  // than a destroyed object.
  EXPECT_EQ(UIManager::Instance, nullptr);
  platform::Port<SecondChancePanel>::Get().ShowSecondChancePanel();  // no manager: nothing to show
}

// Follows one load from start to end: the manager enters Loading, other screens hide through their
// switches, and the cover is up from the start of the load until the level stands.
TEST_F(ScreenSwitchTest, LoadingALevelEntersLoadingAndCoversTheLoad) {
  GameObject* cover = Screen("LoadingCover", false);
  GameObject* changerObject = Screen("LoadingChanger", false);
  changerObject->AddComponent<OnLoadingGameStateChanger>()->targetSceneObject = cover;
  changerObject->SetActive(true);
  changerObject->SetActive(false);  // it keeps listening while inactive
  GameObject* menu = Screen("Menu");
  Switch({S::Menu}, {menu});
  Screen("UIManager")->AddComponent<UIManager>();

  bool coverShownAtStart = false;
  S stateAtStart = S::Menu;
  // Subscribed after the changer and the manager. It notes the cover and the state while the load
  // is starting, since by the time Load returns the cover is already gone.
  platform::Subscription probe = GameSceneLoader::OnLevelLoadStart.Subscribe([&] {
    coverShownAtStart = cover->activeSelf();
    stateAtStart = GameManager::currGameState();
  });
  ASSERT_TRUE(s().Load(R"({"ballCount": 10, "colors": 3})", PlayFieldScenario::StraightTracks(1)));
  EXPECT_TRUE(coverShownAtStart);
  EXPECT_EQ(stateAtStart, S::Loading);
  EXPECT_FALSE(menu->activeSelf()) << "screens of other states hide as loading starts";
  EXPECT_FALSE(cover->activeSelf()) << "the cover goes once the level is in place";
  // The end of the load doesn't change the state; it stays at Loading until play is started.
  EXPECT_EQ(GameManager::currGameState(), S::Loading);
  EXPECT_TRUE(s().StartPlay()) << "the play field takes over from Loading";
}

// The level still loads, but the state stays at Menu: entering Loading is the manager's doing and
// not the loader's.
TEST_F(ScreenSwitchTest, AnInactiveUIManagerDoesNotAnswerTheLoader) {
  GameObject* managerObject = Screen("UIManager");
  managerObject->AddComponent<UIManager>();
  managerObject->SetActive(false);
  ASSERT_TRUE(s().Load(R"({"ballCount": 10, "colors": 3})", PlayFieldScenario::StraightTracks(1)));
  EXPECT_EQ(GameManager::currGameState(), S::Menu);
}

TEST_F(ScreenSwitchTest, TheSkipButtonRaisesSkipAndDoesNothingWithoutListeners) {
  GameObject* o = Screen("Skip", false);
  o->AddComponent<platform::Button>();
  auto* skip = o->AddComponent<UISkipButton>();
  o->SetActive(true);
  Click(skip);  // nobody listens: nothing happens

  int skips = 0;
  // The listener counts only while this subscription lives; the earlier click came before it and
  // isn't delivered late.
  platform::Subscription listener = SkipProvider::OnSkip.Subscribe([&] { ++skips; });
  Click(skip);
  EXPECT_EQ(skips, 1);
}

// Spells overlap without replacing one another: each ends one second after its own start, and the
// first to end already swaps busy for the message.
TEST_F(ScreenSwitchTest, BusySpellsRunOneSecondEachAndTheFirstToEndShowsTheMessage) {
  GameObject* message = Screen("Message", false);
  GameObject* busy = Screen("Busy");
  GameObject* o = Screen("LaunchMode", false);
  // Added while the object is inactive, because activation starts a busy spell at once and both
  // screens must be assigned by then.
  auto* launch = o->AddComponent<UiLaunchMode>();
  launch->messageUi = message;
  launch->busyUi = busy;
  // Reads the message and the busy screen together, so that both or neither showing fails as well.
  auto showing = [&] { return std::pair{message->activeSelf(), busy->activeSelf()}; };
  const std::pair kMessage{true, false}, kBusy{false, true};

  o->SetActive(true);
  EXPECT_EQ(showing(), kBusy) << "becoming active starts a busy spell";
  s().RunSeconds(1.05f);
  EXPECT_EQ(showing(), kMessage);

  launch->ShowBusyUiForAWhile();
  s().RunSeconds(0.5f);
  // Starts half a second into the spell before it, so the two are due at 1 s and 1.5 s after the
  // first call.
  launch->ShowBusyUiForAWhile();
  EXPECT_EQ(showing(), kBusy);
  s().RunSeconds(0.55f);
  EXPECT_EQ(showing(), kMessage) << "the first spell ends while the second still waits";
  // 1.55 s after the first call the second spell has ended as well, and finds the message already
  // showing.
  s().RunSeconds(0.5f);
  EXPECT_EQ(showing(), kMessage) << "the second ends in the same state";

  // The component's own SetActive switches the whole object it sits on.
  launch->SetActive(false);
  EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace quorb::testing
