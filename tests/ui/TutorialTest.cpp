// The aiming tutorial: its hand's path, a dismissal that counts only after its first seconds,
// a count kept in the encrypted store so that it stops appearing, and the other mode's tutorial
// hiding itself; and the tooltip that follows a change of language.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "localization/LocalizationFixture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "progress/GameDataStorageManager.h"
#include "services/ServicesTestSupport.h"
#include "shooter/ActionShoot.h"
#include "ui/ShootTutorial.h"
#include "ui/TooltipView.h"

namespace quorb::testing {
namespace {

using platform::GameObject;

// The tests take the aiming tutorial from activation to dismissal with real pointer input and a
// real store in a temporary folder, and check separately that a tooltip follows the language.
// Build leaves the tutorial inactive; a test then activates it, runs frames of a sixtieth of a
// second, touches the screen and looks at the stored count and at whether the object still exists.
// The loaded progress data and the aiming flag are static, so the fixture resets them around the
// tests. The tooltip test uses a localization fixture and its own engine instead.
class TutorialTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  TempFolder folder;
  // Members are destroyed in reverse order, so the store outlives the engine and its objects and
  // is itself gone before the folder it lies in.
  ScopedSecureStore store{folder};
  platform::Engine engine;
  platform::UiSystem ui{engine};
  // This and `tutorial` are plain pointers that dangle once the tutorial is destroyed, so a test
  // asks Alive() before it uses them again.
  GameObject* object = nullptr;
  platform::Handle<GameObject> alive;  // reads as nothing once the tutorial is gone
  ShootTutorial* tutorial = nullptr;

  void SetUp() override {
    GameDataStorageManager::LoadedGameProgressData = {};  // NewOrder
    engine.CreateScene("Game");
  }
  // The hand sets Aiming while it runs, and a test may end with it still set; without this reset
  // it would carry over into the next test.
  void TearDown() override {
    GameDataStorageManager::LoadedGameProgressData = {};
    ActionShoot::Aiming = false;
  }

  // Makes a fresh tutorial and points the fixture's members at it, so a test may call it again to
  // play a later start of the app. It stays inactive so that mode, repeat count and name are set
  // before its activation code reads them. The name "aim" leads to the stored key "tutorial_aim"
  // that Count() reads.
  void Build(GameMode mode, int repeatTimes) {
    platform::RectTransform* rt = platform::RectTransform::Create("AimTutorial");
    object = rt->gameObject();
    alive = object;
    object->SetActive(false);
    rt->SetSizeDelta({1080, 1920});
    tutorial = object->AddComponent<ShootTutorial>();
    tutorial->gameMode = mode;
    tutorial->repeatTimes = repeatTimes;
    tutorial->tutorialPrefsname = "aim";
    tutorial->parentRect = rt;
    tutorial->handIcon = platform::RectTransform::Create("Hand", rt);
  }
  bool Alive() const { return alive.Get() != nullptr; }
  void RunSeconds(float seconds) {
    // Rounded rather than cut off, because the float division may land just below a whole number;
    // 3.1 seconds make 186 frames.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) engine.Frame(kFrame);
  }
  // A finger down for a few frames, then up.
  void Touch() {
    ui.InjectPointer(platform::PointerKind::Down, {10, 900}, 0);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    ui.InjectPointer(platform::PointerKind::Up, {10, 900}, 0);
    engine.Frame(kFrame);
    // Destruction is deferred to a flush, so without this Alive() could still report a tutorial
    // that has just been dismissed.
    engine.FlushDestroys();
  }
  int Count() const { return store->GetInt("tutorial_aim"); }
};

TEST_F(TutorialTest, TheHandSweepsAcrossInNewOrderAndCirclesInClassic) {
  struct Case {
    GameMode mode;
    float phase;
    float x, y;
  };
  // In NewOrder x swings between -250 and 250 at the height passed in. The Classic rows fit x =
  // 300 sin(phase) and y = 300 cos(phase), so phase 0 gives (0, 300), and the -650 passed in plays
  // no part.
  const Case cases[] = {
      {GameMode::NewOrder, 250, 0, -650},     // where it starts: the middle
      {GameMode::NewOrder, 500, 250, -650},   // the right end of the sweep
      {GameMode::NewOrder, 750, 0, -650},
      {GameMode::NewOrder, 1000, -250, -650},  // the left end
      {GameMode::NewOrder, 1250, 0, -650},     // one period of 1000 later
      {GameMode::Classic, 0, 0, 300},
      {GameMode::Classic, 3.14159265f / 2, 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.phase));
    const platform::Vec2 at = ShootTutorial::HandPosition(c.mode, c.phase, -650);
    EXPECT_NEAR(at.x, c.x, 1e-3f);
    EXPECT_NEAR(at.y, c.y, 1e-3f);
  }
}

TEST_F(TutorialTest, ItAimsUntilTouchedAndATouchInItsFirstSecondsDoesNotCount) {
  Build(GameMode::NewOrder, 1);
  object->SetActive(true);
  engine.Frame(kFrame);
  EXPECT_TRUE(ActionShoot::Aiming) << "the hand aims";
  Touch();
  EXPECT_TRUE(tutorial->noAim) << "a touch stops the hand";
  EXPECT_EQ(Count(), 0) << "before three seconds a touch does not dismiss";
  EXPECT_TRUE(object->activeSelf());
  // One frame, the three of the first touch and these 180 make 184, just over three seconds since
  // activation, so the next touch counts.
  RunSeconds(3);
  Touch();
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(Alive()) << "dismissed as often as it should be: gone";
}

TEST_F(TutorialTest, WithTwoRepeatsTheFirstDismissalHidesAndTheSecondEndsIt) {
  Build(GameMode::NewOrder, 2);
  object->SetActive(true);
  // 186 frames, six more than the three seconds during which a touch is ignored.
  RunSeconds(3.1f);
  Touch();
  EXPECT_EQ(Count(), 1);
  ASSERT_TRUE(Alive());
  EXPECT_FALSE(object->activeSelf()) << "hidden until its next activation";
  object->SetActive(true);
  EXPECT_TRUE(object->activeSelf()) << "and then shown again";
  RunSeconds(3.1f);
  Touch();
  EXPECT_EQ(Count(), 2);
  EXPECT_FALSE(Alive());

  // The next start of the app: the count is kept, so it never shows again.
  store.Reopen();
  // The stored count of 2 already equals the repeat count, so activation alone must remove the new
  // tutorial; no frame runs and no touch is made.
  Build(GameMode::NewOrder, 2);
  object->SetActive(true);
  engine.FlushDestroys();
  EXPECT_FALSE(Alive());
}

TEST_F(TutorialTest, TheTutorialOfTheOtherModeHidesItself) {
  // Must be set before the activation below, since the mode is compared there without any frame
  // being run.
  GameDataStorageManager::LoadedGameProgressData.currentGameMode = GameMode::Classic;
  Build(GameMode::NewOrder, 1);
  object->SetActive(true);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_TRUE(Alive()) << "only hidden: it is still to come in its own mode";
}

// Adds nothing to the fixture; it only gives the tooltip tests a suite name of their own.
class TooltipTest : public LocalizationFixture {};

TEST_F(TooltipTest, ALanguageChangeWhileItShowsTranslatesItAgain) {
  WriteEnglishAndGerman();
  Restart();
  platform::Engine engine;
  engine.CreateScene("Game");
  GameObject* holder = GameObject::Create("Tooltip");
  auto* text = GameObject::Create("Text")->AddComponent<platform::Text>();
  holder->SetActive(false);
  auto* view = holder->AddComponent<TooltipView>();
  view->tooltipText = text;
  holder->SetActive(true);
  EXPECT_FALSE(view->IsActive()) << "hidden until shown";
  EXPECT_EQ(TooltipView::instance, view);

  ASSERT_TRUE(LocalizationController::LoadLocalization(SystemLanguage::English));
  view->ShowTooltip("play");
  EXPECT_EQ(text->text, "Play");
  // ShowTooltip is not called again, so the view must have kept the key "play" and looked it up
  // anew when the language changed.
  ASSERT_TRUE(LocalizationController::LoadLocalization(SystemLanguage::German));
  EXPECT_EQ(text->text, "Spielen");
  view->HideTooltip();
  ASSERT_TRUE(LocalizationController::LoadLocalization(SystemLanguage::English));
  EXPECT_EQ(text->text, "Spielen") << "a hidden tooltip waits for its next show";

  GameObject* second = GameObject::Create("Tooltip2");
  // The object is already active, so the check for an existing instance runs without further
  // steps. Only the component goes, after the flush; the object stays and can still be asked for
  // it.
  second->AddComponent<TooltipView>();
  engine.FlushDestroys();
  EXPECT_EQ(TooltipView::instance, view) << "the second one removes itself";
  EXPECT_EQ(second->GetComponent<TooltipView>(), nullptr);
}

}  // namespace
}  // namespace quorb::testing
