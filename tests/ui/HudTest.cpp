// The level's own screen over the shooting surface, pressed through the UI's pointer path.
#include <gtest/gtest.h>

#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempFolder.h"
#include "app/PlayFieldPorts.h"
#include "platform/audio/AudioHub.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shooter/ShooterScenario.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/LevelHudSetup.h"
#include "screens/UIManager.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using platform::PointerEventData;
using platform::RectTransform;
using platform::Vec2;

// Counts the presses and releases that reach the object it sits on.
class PressCounter : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler {
 public:
  // The count is borrowed, not copied: the int has to outlive this component, because a press or
  // release can write to it for as long as the object lives.
  explicit PressCounter(int& count) : count(&count) {}
  // Presses and releases share one counter, so a full tap that reaches the object adds 2.
  void OnPointerDown(PointerEventData&) override { ++*count; }
  void OnPointerUp(PointerEventData&) override { ++*count; }

 private:
  int* count;
};

// Searches depth first: a child's whole subtree is tried before its next sibling, and the first
// match wins. `under` itself is not tested, and nullptr means that no object below it has the
// name.
GameObject* Find(platform::Transform* under, const char* name) {
  for (platform::Transform* child : under->Children()) {
    if (child->gameObject()->name == name) return child->gameObject();
    if (GameObject* o = Find(child, name)) return o;
  }
  return nullptr;
}

class HudTest : public ::testing::Test {
 protected:
  int surfacePresses = 0;  // written by components, so before the engine
  int shots = 0;
  ShooterScenario sc;
  // An alias into `sc`, so it has to stay declared after it. The members below build on each other
  // in the same way: the HUD needs the engine's scene, and the lookups need the HUD.
  PlayFieldScenario& s = sc.s;
  platform::Canvas* hud = LevelHudSetup::Build(s.engine.ActiveScene());
  // The game's own answers to the play field, as the game scene has them.
  PlayFieldPorts* ports = GameObject::Create("PlayFieldPorts")->AddComponent<PlayFieldPorts>();
  GameObject* pauseButton = Find(hud->transform(), LevelHudSetup::PAUSE_BUTTON);
  GameObject* panel = Find(hud->transform(), LevelHudSetup::PAUSE_PANEL);
  GameObject* resumeButton = Find(hud->transform(), LevelHudSetup::RESUME_BUTTON);
  // The callback writes through `this`; declared last, the subscription is destroyed first, while
  // `shots` still exists.
  platform::Subscription onShooted = ActionShoot::onShooted.Subscribe([this] { ++shots; });

  // Runs after every member initialiser, so the shooting surface must already have registered its
  // Instance by then; it is used here without a null test.
  HudTest() { UIShootButton::Instance->gameObject()->AddComponent<PressCounter>(surfacePresses); }

  // A failed ASSERT returns from this helper only, and the calling test carries on with its next
  // line.
  void Play() {
    ASSERT_TRUE(sc.LoadStraight(GameMode::NewOrder));
    ASSERT_TRUE(s.StartPlay());
    s.Freeze();
    s.RunSeconds(0.5f);  // past the shot interval
  }
  // The screen point (pixels, y up) at the centre of a widget as last laid out.
  static Vec2 CentreOf(const GameObject* o) {
    const platform::UiRect r = o->GetComponent<RectTransform>()->WindowRect();
    // WindowRect counts y down from the top, while presses count it up from the bottom. On a
    // screen 960 high, a widget at y 10 with height 40 has its centre 30 below the top, which
    // gives 930 here.
    return {r.x + r.width / 2, static_cast<float>(platform::Screen::height()) - (r.y + r.height / 2)};
  }
  // Press and release each get a frame of their own, so the UI handles the press before the
  // release arrives, and the release before the test looks at the result.
  void Tap(Vec2 at) {
    sc.Press(at);
    s.RunFrames(1);
    sc.Release(at);
    s.RunFrames(1);
  }
};

TEST_F(HudTest, ThePauseButtonSitsInTheTopRightCornerAtAFingersSize) {
  Play();
  ASSERT_TRUE(pauseButton->activeInHierarchy());
  const platform::UiRect r = pauseButton->GetComponent<RectTransform>()->WindowRect();
  // The setup's sizes are in canvas units and WindowRect is in pixels, so each expected value is
  // multiplied by the scale: 100 units at scale 0.5 are 50 pixels. The half pixel of tolerance
  // absorbs rounding.
  const float scale = hud->scaleFactor();
  EXPECT_NEAR(r.width, LevelHudSetup::PAUSE_BUTTON_SIZE.x * scale, 0.5f);
  EXPECT_NEAR(r.height, LevelHudSetup::PAUSE_BUTTON_SIZE.y * scale, 0.5f);
  EXPECT_NEAR(r.x + r.width, static_cast<float>(platform::Screen::width()) - LevelHudSetup::CORNER_MARGIN * scale, 0.5f);
  EXPECT_NEAR(r.y, LevelHudSetup::CORNER_MARGIN * scale, 0.5f) << "window y runs down from the top";
  const auto* label = pauseButton->GetComponentInChildren<platform::Text>();
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->lines().size(), 1u) << "the label fits on one line";
}

TEST_F(HudTest, ItsLabelsSpeakThePlayersLanguage) {
  TempFolder data;
  std::string error;
  ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  platform::SettingsStore::Instance().Open(data.File("settings.json"));
  LocalizationController::Initialize();
  Play();
  const auto* label = pauseButton->GetComponentInChildren<platform::Text>();
  EXPECT_EQ(label->text, "Pause");
  LocalizationController::LoadLocalization(LocalizationController::GetLocalizationBySystemLanguage(SystemLanguage::German));
  EXPECT_EQ(label->text, "Pause") << "German for Pause is Pause";
  GameManager::SetCurrGameState(GameState::Pause);  // the hidden panel catches up when it shows
  const auto* title = Find(panel->transform(), "PauseTitle")->GetComponent<platform::Text>();
  // "Pause" reads the same in both languages, so the button's label cannot prove that the switch
  // happened; this title and the resume label can.
  EXPECT_EQ(title->text, "Pausiert");
  EXPECT_EQ(Find(panel->transform(), LevelHudSetup::RESUME_BUTTON)->GetComponentInChildren<platform::Text>()->text,
            "Weiter");
}

TEST_F(HudTest, PauseAndResumeThroughThePointerNeverReachTheShootingSurface) {
  Play();
  EXPECT_FALSE(panel->activeSelf());
  // Taken while the button is laid out and visible, because the same point serves again at the end
  // of the test, after the button has been hidden and shown.
  const Vec2 pauseAt = CentreOf(pauseButton);
  Tap(pauseAt);
  EXPECT_EQ(GameManager::currGameState(), GameState::Pause);
  EXPECT_EQ(platform::Time::timeScale(), 0.0f);
  EXPECT_EQ(surfacePresses, 0) << "the button takes the press before the surface beneath";
  EXPECT_EQ(shots, 0);
  EXPECT_FALSE(pauseButton->activeSelf());
  EXPECT_TRUE(panel->activeSelf());

  // The panel covers the field: a press on it aims and fires nothing.
  Tap({CentreOf(panel).x, CentreOf(panel).y * 0.4f});
  EXPECT_EQ(surfacePresses, 0);
  // The tap landed at 0.4 of the panel centre's height, 192 for a centre at 480, and the state
  // shows that it did not hit the resume button.
  EXPECT_EQ(GameManager::currGameState(), GameState::Pause);

  Tap(CentreOf(resumeButton));
  EXPECT_EQ(GameManager::currGameState(), GameState::InGame);
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);
  EXPECT_EQ(surfacePresses, 0);
  EXPECT_EQ(shots, 0);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(pauseButton->activeSelf());

  // Back in play, the field itself still takes presses beside the button.
  Tap({pauseAt.x - 200, pauseAt.y - 300});
  // One tap counts twice on the surface, for its press and its release, but fires a single shot.
  // With y running up, the point lies 300 pixels below the pause button and 200 to its left.
  EXPECT_EQ(surfacePresses, 2);
  EXPECT_EQ(shots, 1);
}

// The screens' manager no longer gives the level up on the player's behalf: the offer (the
// out-of-time popup) answers, and without one nothing is decided.
TEST_F(HudTest, WithoutASecondChancePanelABallAtTheEndWaitsForAnAnswer) {
  Play();
  s.ClearChains();
  // The ball starts 0.05 beyond the end of the spline, so the level is at its losing point from
  // the first frame.
  s.PlaceChain(0, {BallColor::Red}, s.track(0).splineLength + 0.05);
  s.RunSeconds(2);
  EXPECT_EQ(GameManager::currGameState(), GameState::InGame);
  // This flag is what holds the loss back: the state stays InGame until it is set, and then the
  // same ball ends the level.
  EXPECT_FALSE(GameManager::CanLose);
  GameManager::CanLose = true;  // as a declined offer would
  ASSERT_TRUE(s.RunUntil([] { return GameManager::currGameState() == GameState::GameOver; }, 10))
      << "state " << static_cast<int>(GameManager::currGameState());
  EXPECT_TRUE(s.chain(0).empty());
}

TEST_F(HudTest, ASecondChancePanelHoldsTheLevelOpen) {
  Play();
  GameObject* offer = GameObject::Create("SecondChance");
  // Hidden before it is handed over, so that finding it active later can only be the result of the
  // ball at the end.
  offer->SetActive(false);
  UIManager::Instance->secondChancePanel = offer;
  s.ClearChains();
  s.PlaceChain(0, {BallColor::Red}, s.track(0).splineLength + 0.05);
  s.RunSeconds(2);
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_EQ(GameManager::currGameState(), GameState::InGame) << "the player has not answered yet";
  EXPECT_FALSE(GameManager::CanLose);
}

TEST_F(HudTest, ThePauseButtonShowsOnlyWhileALevelStartsOrIsInPlay) {
  s.RunFrames(1);
  EXPECT_FALSE(pauseButton->activeSelf()) << "not in the menu";
  // 20 pixels in from the right and from the top; y runs up, so the top is the screen's height.
  const Vec2 corner{static_cast<float>(platform::Screen::width()) - 20, static_cast<float>(platform::Screen::height()) - 20};
  Tap(corner);
  EXPECT_EQ(surfacePresses, 2) << "with the button hidden the corner belongs to the surface";

  ASSERT_TRUE(sc.LoadStraight(GameMode::NewOrder));
  EXPECT_EQ(GameManager::currGameState(), GameState::Loading) << "the HUD's manager enters Loading";
  EXPECT_FALSE(pauseButton->activeSelf());
  ASSERT_TRUE(s.RunUntil([] { return GameManager::currGameState() == GameState::LevelStarting; }, 5));
  EXPECT_TRUE(pauseButton->activeSelf());
  // Paused from LevelStarting and not from InGame, so a resume that simply went to InGame would
  // fail below.
  Tap(CentreOf(pauseButton));
  EXPECT_EQ(GameManager::currGameState(), GameState::Pause);
  Tap(CentreOf(resumeButton));
  EXPECT_EQ(GameManager::currGameState(), GameState::LevelStarting) << "resume returns to the state before the pause";
}

TEST_F(HudTest, ItsManagerPlaysShippedSoundGroupsOnceTheHubExists) {
  ASSERT_NE(UIManager::Instance, nullptr);
  UIManager::Instance->PlayButtonSoundClick();  // no hub yet: nothing

  TempFolder folder;
  // Declared before the hub that is built on it, and so destroyed after it.
  platform::SettingsStore store;
  ASSERT_TRUE(store.Open(folder.File("settings.json")));
  // Starts listening before the hub exists, so a warning raised while the sounds load counts as
  // well.
  LogCapture log;
  platform::AudioHub hub(store);
  // Output None needs no sound device, yet the hub still keeps count of what is playing.
  ASSERT_TRUE(hub.Init(QUORB_TEST_ASSETS_DIR, platform::AudioOutput::None));
  UIManager::Instance->PlayButtonSoundClick();
  UIManager::Instance->PlayButtonSound();
  EXPECT_EQ(hub.PlayingCount(LevelHudSetup::CLICK_SOUND), 1);
  EXPECT_EQ(hub.PlayingCount(LevelHudSetup::POINTER_OVER_SOUND), 1);
  EXPECT_TRUE(log.Warnings().empty()) << "both names are groups of the shipped sounds";
}

}  // namespace
}  // namespace quorb::testing
