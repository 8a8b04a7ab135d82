// The in-level HUD in the game scene as a run builds it, pressed through the UI's pointer path:
// the read-outs, the bonus buttons following the stocks, loading, returning and resting, the
// flight of won bonuses, the bubbles paid out at a win, the picker, and the layout on portrait
// screens from 9:16 to 9:21.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "core/LevelBonusBalls.h"
#include "core/ports/BonusBubbles.h"
#include "platform/events/Port.h"
#include "app/Runtime.h"
#include "bonuses/BonusesManager.h"
#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/events/Port.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "progress/GameDataStorageManager.h"
#include "progress/PermanentInventorySave.h"
#include "progress/ProgressTestSupport.h"
#include "scoring/ScoreManager.h"
#include "screens/SkipProvider.h"
#include "shooter/ActionShoot.h"
#include "tools/AutoPlayer.h"
#include "ui/BonusHudSetup.h"
#include "ui/LevelHudSetup.h"
#include "ui/StateScreensSetup.h"
#include "ui/StarProgressShower.h"
#include "ui/UIBonusAppearController.h"
#include "ui/UIInventoryItemToggle.h"
#include "ui/UIInventorySelectItemForLevelToggle.h"
#include "support/ScreenDriver.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// The fixed time step of these tests. Waits are counted in frames of this length, so 0.1 s is 6
// frames however fast the machine is.
constexpr float kFrame = 1.0f / 60;

GameObject* FindIn(platform::Transform* under, std::string_view name) { return ScreenDriver::FindIn(under, name); }

// Builds a whole game for each test over a temporary save folder, without sound, and takes it
// apart afterwards. Tests usually call Play first and then act through Tap or straight on the
// managers, and read the widgets back by name with Find, Button and CountOf.
class BonusHudTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last: the stock and the runtime declared after it are gone
  // before the folder they may write to.
  TempFolder folder;
  std::optional<PermanentInventorySave> stock;
  // Ties the stock to the port while the game runs. Begin receives a reference into `stock`, so
  // End has to come before `stock.reset()`.
  platform::Port<SavedBonusStock>::Registration stockAnswer;
  std::unique_ptr<Runtime> runtime;

  // The order matters: assets, screen size, settings, language and saved progress are all in place
  // before the runtime is built and the scene loaded. A failed ASSERT here makes the test body be
  // skipped, while TearDown still runs.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    platform::Screen::SetSize(540, 960);
    // A fixed seed, so that random choices come out the same on each run.
    platform::Random::InitState(1);
    platform::SettingsStore::Instance().Open(folder.File("settings.json"));
    LocalizationController::Initialize();
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path()));
    GameDataStorageManager::Initialize();
    // `emplace` builds the stock and returns a reference to it, which becomes the port's answer
    // before any scene code can ask for it.
    stockAnswer.Begin(stock.emplace());
    AutoPlayer::enabledForRun = false;
    runtime = std::make_unique<Runtime>(platform::AudioOutput::None);
    GameScene::Register(runtime->engine());
    runtime->engine().LoadScene(GameScene::START_SCENE);
    // The managers come into being during the first frames, not in LoadScene, so the set-up steps
    // up to 60 frames until both singletons are there.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance && BonusesManager::Instance; }, 1));
  }
  void TearDown() override {
    // The runtime goes first, while the port and the stock behind it still exist for whatever its
    // shutdown asks of them. The storage manager is reset last.
    runtime.reset();
    stockAnswer.End();
    stock.reset();
    GameDataStorageManager::ResetForTests();
  }

  // Frames for `seconds`, stopping early once `done` holds; whether it did.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    // Adding a half rounds to the nearest whole frame: 1.5 s gives 90. Plain truncation would lose
    // a frame whenever the division fell just under a whole number.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    int i = 0;
    while (i++ < frames) {
      runtime->engine().Frame(kFrame);
      // The condition is asked after a frame, never before the first, so at least one frame runs
      // even if it held already. An empty `done` lets the full time pass.
      if (done && done()) return true;
    }
    // Time ran out. With an empty `done` this is the normal end, which is why RunSeconds drops the
    // result.
    return false;
  }
  void RunSeconds(float seconds) { RunUntil(nullptr, seconds); }
  static bool In(GameState s) { return GameManager::currGameState() == s; }
  // Level 1 of NewOrder as level `number`, into play, its chains held still.
  void Play(int number = 1) {
    // The chains, path and goals come from level 1 whatever `number` is; `number` is what the game
    // takes as the level being played. That lets a test check rules tied to a level number on one
    // known field.
    std::string error;
    const std::optional<LevelConfig> level = LevelConfig::Load(GameMode::NewOrder, 1, &error);
    ASSERT_TRUE(level && PlayFieldSetup::LoadLevel(GameMode::NewOrder, number, *level, &error)) << error;
    ASSERT_TRUE(RunUntil([] { return In(GameState::InGame); }, 10));
    RunSeconds(1);
    // The chains are stopped after a second of play, so the balls spawned by then stay put and no
    // test is lost to a chain reaching its end while it waits. The level's speed and each track's
    // own speed are both zeroed.
    GameManager::Instance->LevelSpeed = 0;
    for (const auto& t : GameManager::Instance->tracks()) t->changedSpeed = 0;
  }
  // Every ball spawned and removed: the level is won.
  void Win() {
    GameManager& gm = *GameManager::Instance;
    // The level's total is cut down to what has already spawned, so no ball is left to come. With
    // the field emptied below, that meets the win condition.
    gm.SetLevelBallsCount(gm.spawnedBalls());
    // A copy of the first track's list, so that taking balls off the track cannot change the
    // vector being walked.
    std::vector<Ball*> all = gm.tracks()[0]->ballsDictionaries;
    gm.RemoveBallsLine(all, RemovalFlags::None);
  }

  // Looks among the scene's root objects by name and gives null if the level's canvas is not
  // there. Find uses the result unchecked, so the scene has to be built first.
  platform::Canvas* Hud() const {
    for (GameObject* o : runtime->engine().ActiveScene().RootObjects())
      if (o->name == LevelHudSetup::CANVAS_NAME) return o->GetComponent<platform::Canvas>();
    return nullptr;
  }
  // On the level's canvas, or (the picker, which lies over the menu) on the screens' one.
  GameObject* Find(const std::string& name) const {
    // The level's canvas is searched first, so a name present on both canvases means the one in
    // the level.
    if (GameObject* o = FindIn(Hud()->transform(), name)) return o;
    GameObject* screens = runtime->engine().ActiveScene().Find(StateScreensSetup::CANVAS_NAME);
    return screens ? FindIn(screens->transform(), name) : nullptr;
  }
  // Null when no object has the button's name. CountOf and Interactable below rely on the button
  // being there.
  UIInventoryItemToggle* Button(BonusType t) const {
    GameObject* o = Find(BonusHudSetup::ButtonName(t));
    return o ? o->GetComponent<UIInventoryItemToggle>() : nullptr;
  }
  std::string CountOf(BonusType t) const { return Button(t)->countText->text; }
  bool Interactable(BonusType t) const { return Button(t)->toggle()->interactable(); }

  // WindowRect measures y down from the top edge, while the pointer and the camera's screen points
  // measure it up from the bottom, so y is turned over. On a 960 px screen, a rect at y 900 with
  // height 40 has its middle at 960 - 920 = 40.
  static Vec2 CentreOf(const GameObject* o) {
    const platform::UiRect r = o->GetComponent<platform::RectTransform>()->WindowRect();
    return {r.x + r.width / 2, static_cast<float>(platform::Screen::height()) - (r.y + r.height / 2)};
  }
  // Press and release each get a frame of their own, so the UI sees a finger go down and then lift
  // at one spot. The tap goes by position, so a widget lying on top would catch it instead.
  void Tap(const GameObject* o) {
    const Vec2 at = CentreOf(o);
    platform::UiSystem::Current()->InjectPointer(platform::PointerKind::Down, at);
    runtime->engine().Frame(kFrame);
    platform::UiSystem::Current()->InjectPointer(platform::PointerKind::Up, at);
    runtime->engine().Frame(kFrame);
  }
  ActionShoot& gun() { return *ActionShoot::instance; }
};

TEST_F(BonusHudTest, TheTopBarShowsLevelScoreStarsAndProgressThroughTheLevel) {
  // Find also reaches hidden objects, so the bar's own active flag can be read while it is off.
  EXPECT_FALSE(Find(BonusHudSetup::TOP_BAR)->activeSelf()) << "not in the menu";
  // The field is that of level 1, so the "Level 3" expected below has to come from the number
  // passed in and not from the level's data.
  Play(3);
  ASSERT_TRUE(Find(BonusHudSetup::TOP_BAR)->activeInHierarchy());
  EXPECT_EQ(Find("LevelText")->GetComponent<platform::Text>()->text, "Level 3");
  auto* score = Find("ScoreText")->GetComponent<platform::Text>();
  EXPECT_EQ(score->text, "0");
  // No frame runs between adding the points and reading the text: the read-out has to follow the
  // score at once, and without a thousands separator.
  ScoreManager::Instance->AddScores(1234);
  EXPECT_EQ(score->text, "1234");
  const GameManager& gm = *GameManager::Instance;
  // Gives the slider time to reach its value. The share is worked out after the wait, from the
  // counts as they then stand: 10 balls spawned out of 50 would be 0.2, and 0.18 to 0.22 would
  // pass.
  RunSeconds(1);
  const float share = static_cast<float>(gm.spawnedBalls()) / static_cast<float>(gm.levelBallsCount());
  EXPECT_NEAR(Find("LevelProgress")->GetComponent<platform::Slider>()->value(), share, 0.02f);
  GameManager::SetCurrGameState(GameState::Pause);
  EXPECT_TRUE(Find(BonusHudSetup::TOP_BAR)->activeInHierarchy()) << "kept under the pause panel";
}

TEST_F(BonusHudTest, StarsLightAtTheirMarks) {
  Play();
  auto* stars = Find("StarProgress")->GetComponent<StarProgressShower>();
  // The first mark is pinned from both sides, by 0.34 and 0.35. The second lies above 0.35 and no
  // higher than 0.8, the third above 0.8 and no higher than 1. The closing 0 shows that lit stars
  // go out again, since all cases run on the same widget.
  const struct {
    float progress;
    std::vector<bool> lit;
  } cases[] = {{0.34f, {false, false, false}},
               {0.35f, {true, false, false}},
               {0.8f, {true, true, false}},
               {1.0f, {true, true, true}},
               {0.0f, {false, false, false}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    // Called directly, so the marks are tested without scoring points, and the stars are read
    // straight after with no frame between.
    stars->Apply(c.progress);
    std::vector<bool> lit;
    for (GameObject* star : stars->stars) lit.push_back(star->activeSelf());
    EXPECT_EQ(lit, c.lit);
  }
}

TEST_F(BonusHudTest, TheButtonsFollowTheirStocks) {
  Play();
  ASSERT_TRUE(Find(BonusHudSetup::BONUS_BAR)->activeInHierarchy());
  // The run starts with nothing in stock. An empty stock shows as no text, not as "0".
  for (BonusType t : BonusHudSetup::BUTTON_ORDER) {
    SCOPED_TRACE(std::string(BonusTypeName(t)));
    EXPECT_EQ(CountOf(t), "");
    EXPECT_FALSE(Interactable(t));
    EXPECT_TRUE(Button(t)->onNonInteractableObject->activeSelf()) << "dimmed";
  }
  // Bonuses sit in two stocks, one for this level and one that lasts between levels. Each gets a
  // bonus here, to show that the buttons count both.
  BonusesManager::AddItemToLevelInventory(BonusType::Bomb, 2);
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Laser, 1}});
  EXPECT_EQ(CountOf(BonusType::Bomb), "2");
  EXPECT_EQ(CountOf(BonusType::Laser), "1");
  EXPECT_TRUE(Interactable(BonusType::Bomb));
  EXPECT_FALSE(Button(BonusType::Bomb)->onNonInteractableObject->activeSelf());
  EXPECT_TRUE(Button(BonusType::Bomb)->bubble->gameObject()->activeSelf()) << "a level bonus shows its bubble";
  EXPECT_TRUE(Button(BonusType::Bomb)->needShakeBubble);
  EXPECT_EQ(CountOf(BonusType::ColorBomb), "") << "each button shows its own bonus";

  platform::Transform* icon = Button(BonusType::Bomb)->image->transform();
  // The rise from 0 to 2 above may have left a punch running. It is finished first, so that
  // IsTweening below tells of the next change alone.
  platform::Tween::Complete(icon, false);
  BonusesManager::AddItemToLevelInventory(BonusType::Bomb, 1);
  EXPECT_TRUE(platform::Tween::IsTweening(icon)) << "a rise punches the picture";
  platform::Tween::Complete(icon, false);
  // From 3 back to 2: the bonus is still held and the button stays usable, so the missing punch is
  // due to the direction of the change and not to an empty stock.
  BonusesManager::RemoveItemFromLevelInventory(BonusType::Bomb, 1);
  EXPECT_FALSE(platform::Tween::IsTweening(icon)) << "a fall does not";
  // Takes the last two, 2 + 1 - 1 - 2 = 0, and the button has to go back to its empty look, bubble
  // included.
  BonusesManager::RemoveItemFromLevelInventory(BonusType::Bomb, 2);
  EXPECT_EQ(CountOf(BonusType::Bomb), "");
  EXPECT_FALSE(Interactable(BonusType::Bomb));
  EXPECT_FALSE(Button(BonusType::Bomb)->bubble->gameObject()->activeSelf());
}

TEST_F(BonusHudTest, ALoadedBonusGoesBackOnASecondPressAndIsSpentByAShot) {
  Play();
  BonusesManager::AddItemToLevelInventory(BonusType::Bomb, 2);
  GameObject* bomb = Find(BonusHudSetup::ButtonName(BonusType::Bomb));
  // Copied by value before anything is loaded, so it can be compared with the gun after the bonus
  // has been returned.
  const BallConfig plain = gun().ballConfig();
  Tap(bomb);
  EXPECT_TRUE(Button(BonusType::Bomb)->toggle()->isOn());
  EXPECT_TRUE(Button(BonusType::Bomb)->loaded);
  EXPECT_EQ(gun().ballConfig().bonusType, BonusType::Bomb);
  // The second press unloads: the gun gets back exactly the ball it had, and the count is 2 as
  // before, so trying a bonus costs nothing.
  Tap(bomb);
  EXPECT_FALSE(Button(BonusType::Bomb)->toggle()->isOn());
  EXPECT_EQ(gun().ballConfig(), plain) << "returned";
  EXPECT_EQ(CountOf(BonusType::Bomb), "2");

  Tap(bomb);
  // The shot is fired straight through the gun, not by a tap on the field. It spends the loaded
  // bomb, taking the count from 2 to 1, and the toggle has to let go without treating that as a
  // return.
  gun().Shoot();
  EXPECT_FALSE(Button(BonusType::Bomb)->toggle()->isOn());
  EXPECT_FALSE(Button(BonusType::Bomb)->loaded);
  EXPECT_EQ(CountOf(BonusType::Bomb), "1");
  EXPECT_NE(gun().ballConfig().bonusType, BonusType::Bomb) << "not handed back to the gun";

  // Pressing another bonus while one is loaded gives the first back.
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Laser, 1}});
  // Loads the one bomb left. The laser comes from the permanent stock, so the swap also crosses
  // from one stock to the other.
  Tap(bomb);
  Tap(Find(BonusHudSetup::ButtonName(BonusType::Laser)));
  EXPECT_FALSE(Button(BonusType::Bomb)->toggle()->isOn());
  EXPECT_TRUE(Button(BonusType::Laser)->toggle()->isOn());
  EXPECT_EQ(BonusesManager::loadedBonusType(), BonusType::Laser);
}

TEST_F(BonusHudTest, AnImmediateBonusRestsItsButtonForItsCooldown) {
  Play();
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Rewind, 2}});
  UIInventoryItemToggle* rewind = Button(BonusType::Rewind);
  // The waits below are worked out from a rest of 3 s, so the test stops here if that length
  // changes.
  ASSERT_FLOAT_EQ(rewind->cooldownTime, 3);
  Tap(rewind->gameObject());
  EXPECT_FALSE(rewind->toggle()->isOn()) << "it springs back";
  EXPECT_EQ(CountOf(BonusType::Rewind), "1");
  EXPECT_FALSE(Interactable(BonusType::Rewind));
  EXPECT_TRUE(rewind->cooldownPanel->activeSelf());
  // Half of the 3 s rest, where both fills should stand near 0.5. The tolerance of 0.05 is 0.15 s
  // of rest, which covers the frames used by the tap.
  RunSeconds(1.5f);
  EXPECT_NEAR(rewind->cooldownImage->fillAmount, 0.5f, 0.05f);
  EXPECT_NEAR(rewind->cooldownImage2->fillAmount, 0.5f, 0.05f);
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Rewind, 1}});
  EXPECT_FALSE(Interactable(BonusType::Rewind)) << "a bonus arriving does not cut the rest short";
  // Brings the time since the tap to a little over 3.1 s, just past the end of the rest.
  RunSeconds(1.6f);
  EXPECT_TRUE(Interactable(BonusType::Rewind));
  EXPECT_FALSE(rewind->cooldownPanel->activeSelf());

  // The last one used: the rest ends at once and the button stays off.
  BonusesManager::RemoveItemFromPermanentInventory(BonusType::Rewind, 1);
  Tap(rewind->gameObject());
  EXPECT_EQ(CountOf(BonusType::Rewind), "");
  // Far short of the 3 s rest, so a panel already gone means the rest was cut off and did not
  // simply run out.
  RunSeconds(0.1f);
  EXPECT_FALSE(rewind->cooldownPanel->activeSelf());
  EXPECT_FALSE(Interactable(BonusType::Rewind));
}

TEST_F(BonusHudTest, AWonBonusFliesToItsButtonAndCountsWhenItLands) {
  Play();
  // Level 1 teaches without bonus balls; here it frees what every later level does.
  for (GameObject* o : runtime->engine().ActiveScene().RootObjects())
    if (auto* kinds = o->GetComponentInChildren<LevelBonusBalls>(true))
      kinds->kinds.assign(LEVEL_BONUS_TYPES.begin(), LEVEL_BONUS_TYPES.end());
  UIBonusAppearController* flyIn = UIBonusAppearController::Instance;
  ASSERT_NE(flyIn, nullptr);
  // A point in the world, not on the screen. The camera turns it into pixels below, to compare
  // with where the icon appears.
  const Vec3 field{0, 4, 0};
  BonusesManager::Instance->SpawnBonusOnPos(field);
  // The flying icon is found by this name. The later check expects null, so nothing else on either
  // canvas may bear the name once the icon has landed.
  GameObject* icon = Find(BonusHudSetup::FLY_ICON_TEMPLATE);
  ASSERT_NE(icon, nullptr) << "an icon pops up";
  const Vec3 screen = platform::Camera::main()->WorldToScreenPoint(field);
  EXPECT_NEAR(icon->transform()->position().x, screen.x, 1) << "where the bonus ball was";
  EXPECT_NEAR(icon->transform()->position().y, screen.y, 1);
  // Sums over all kinds, so the checks do not depend on which bonus was freed.
  auto stockTotal = [] {
    int n = 0;
    for (const auto& [t, c] : BonusesManager::levelInventory()) n += c;
    return n;
  };
  EXPECT_EQ(stockTotal(), 0) << "not yet credited";
  // Half a second in, the icon is still on its way and the bonus counts as being in animation. A
  // second later it has landed.
  RunSeconds(0.5f);
  EXPECT_EQ(UIBonusAppearController::currBonusesInAnimation(), 1);
  EXPECT_TRUE(UIBonusAppearController::NeedDelayForBonusBubbleAnimation());
  RunSeconds(1);
  EXPECT_EQ(stockTotal(), 1) << "credited on arrival";
  EXPECT_EQ(Find(BonusHudSetup::FLY_ICON_TEMPLATE), nullptr) << "the icon is gone";

  // Two in quick succession: the first is credited the moment the second appears.
  BonusesManager::Instance->SpawnBonusOnPos(field);
  // Short enough that the first icon is still flying when the second bonus appears.
  RunSeconds(0.2f);
  BonusesManager::Instance->SpawnBonusOnPos(field);
  EXPECT_EQ(stockTotal(), 2);
  // After both flights the total is 1 + 2 = 3, so the bonus credited early is not credited again
  // when its time to land comes.
  RunSeconds(1.5f);
  EXPECT_EQ(stockTotal(), 3);
}

TEST_F(BonusHudTest, BonusesLeftAtAWinFlyOffAsScore) {
  Play();
  BonusesManager::AddItemToLevelInventory(BonusType::Bomb, 2);
  Win();
  ASSERT_TRUE(RunUntil([] { return In(GameState::LevelComplete); }, 20));  // chests open first
  // Read on the frame the win is reported, before any bubble has paid, so the difference below is
  // the bubbles' pay alone.
  const int before = ScoreManager::Instance->levelScores();
  EXPECT_TRUE(UIBonusAppearController::NeedDelayForBonusBubbleAnimation()) << "the heads wait for the bubble";
  EXPECT_TRUE(platform::Port<BonusBubbles>::Get().NeedDelayForBonusBubbleAnimation())
      << "the play field's heads ask through their port";
  EXPECT_TRUE(Button(BonusType::Bomb)->animating());
  // The pay-out has to end within 2.6 s. It is worth 500 for each bonus, so two bombs add 1000.
  ASSERT_TRUE(RunUntil([this] { return !Button(BonusType::Bomb)->animating(); }, 2.6f));
  EXPECT_EQ(ScoreManager::Instance->levelScores(), before + 1000);
  EXPECT_EQ(CountOf(BonusType::Bomb), "");
  EXPECT_TRUE(Button(BonusType::Bomb)->bubblePopVFX->activeSelf()) << "the bubble pops";
  EXPECT_FALSE(UIBonusAppearController::NeedDelayForBonusBubbleAnimation());
}

TEST_F(BonusHudTest, TheSkipPaysTheBubblesAtOnceFromLevelFourOn) {
  // Level 3 is the last where the skip leaves the bubbles to run, level 4 the first where it pays
  // them. Both are played one after the other in the same scene, so the score is compared as a
  // difference.
  for (int level : {3, 4}) {
    SCOPED_TRACE(level);
    Play(level);
    BonusesManager::AddItemToLevelInventory(BonusType::TimePause, 1);
    Win();
    ASSERT_TRUE(RunUntil([] { return In(GameState::LevelComplete); }, 20));  // chests open first
    const int before = ScoreManager::Instance->levelScores();
    SkipProvider::CallSkip();
    EXPECT_EQ(ScoreManager::Instance->levelScores() - before, level >= 4 ? 500 : 0);
    // Long enough for the bubble to finish. Level 3 gets its 500 now, while level 4 has to stay at
    // the 500 paid by the skip and not be paid twice.
    RunSeconds(2.6f);
    EXPECT_EQ(ScoreManager::Instance->levelScores() - before, 500);
  }
}

TEST_F(BonusHudTest, ThePickerOffersThePermanentStockAndItsChoiceCountsForTheNextLevel) {
  // The menu is already up at this point, so this stock arrives after the picker was first shown.
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Bomb, 1}});
  GameObject* picker = Find(BonusHudSetup::BONUS_PICKER);
  // The picker reads the stock when it shows: show it again as a return to the menu would.
  GameManager::SetCurrGameState(GameState::Loading);
  GameManager::SetCurrGameState(GameState::Menu);
  ASSERT_TRUE(picker->activeInHierarchy()) << "shown in the menu";
  auto* bomb = Find("Pick_Bomb")->GetComponent<UIInventorySelectItemForLevelToggle>();
  auto* colourBomb = Find("Pick_ColorBomb")->GetComponent<UIInventorySelectItemForLevelToggle>();
  EXPECT_TRUE(bomb->toggle()->interactable());
  EXPECT_TRUE(bomb->NormalItem->activeSelf());
  EXPECT_FALSE(bomb->LockedItem->activeSelf());
  EXPECT_EQ(bomb->countText->text, "1");
  EXPECT_FALSE(colourBomb->toggle()->interactable()) << "none held";
  EXPECT_TRUE(colourBomb->LockedItem->activeSelf());

  // A finger on the picker reaches it over the menu.
  Tap(bomb->gameObject());
  EXPECT_TRUE(bomb->toggle()->isOn());
  EXPECT_FALSE(BonusesManager::selectedBonusesForLevel().Get(BonusType::Bomb)) << "committed when it closes";
  // Starting the level closes the picker, and that commits the choice: the bomb moves from the
  // permanent stock, 1 to 0, into the level's, 0 to 1.
  Play();
  EXPECT_FALSE(picker->activeInHierarchy());
  EXPECT_EQ(BonusesManager::levelInventory().Get(BonusType::Bomb), 1);
  EXPECT_EQ(BonusesManager::permanentInventory().Get(BonusType::Bomb), 0);
  EXPECT_EQ(CountOf(BonusType::Bomb), "1");
}

TEST_F(BonusHudTest, TallPhonesSeeTheWholeFieldAndEveryButton) {
  // In order: 9:16, the same shape at twice the pixels, 9:21 and 9:19.5. The second tells a layout
  // that scales with the screen from one fixed in pixels.
  for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{540, 1260}, Vec2{600, 1300}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    platform::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    // The level is started once, at the first size. The later sizes are set during play, so the
    // layout and the camera have to follow a change of screen.
    if (!In(GameState::InGame)) Play();
    // A few frames for the layout and the camera to take up the new size before anything is
    // measured.
    RunSeconds(0.1f);
    const float w = size.x, h = size.y;
    auto below = [&](const char* name) {
      const platform::UiRect r = Find(name)->GetComponent<platform::RectTransform>()->WindowRect();
      return h - (r.y + r.height);  // screen y of its lower edge, from the bottom
    };
    // Upper edge, also from the bottom. On a 960 px screen, a bar whose rect starts at y 840 has
    // its top at 120.
    auto above = [&](const char* name) {
      const platform::UiRect r = Find(name)->GetComponent<platform::RectTransform>()->WindowRect();
      return h - r.y;
    };
    const float topBarBottom = below(BonusHudSetup::TOP_BAR);
    const float bottomBarTop = above(BonusHudSetup::BONUS_BAR);
    for (BonusType t : BonusHudSetup::BUTTON_ORDER) {
      const platform::UiRect r = Find(BonusHudSetup::ButtonName(t))->GetComponent<platform::RectTransform>()->WindowRect();
      EXPECT_GE(r.x, 0);
      EXPECT_LE(r.x + r.width, w);
      EXPECT_LE(r.y + r.height, h) << BonusTypeName(t);
    }
    const platform::Camera* camera = platform::Camera::main();
    // The four corners of a field 12.5 wide and 21.25 high, its middle at y 1.875. The field is
    // flat, so with its corners between the two bars the rest of it is too. One pixel of slack is
    // allowed against each bar.
    for (const Vec3 corner : {Vec3{-6.25f, -8.75f, 0}, Vec3{6.25f, -8.75f, 0}, Vec3{-6.25f, 12.5f, 0}, Vec3{6.25f, 12.5f, 0}}) {
      const Vec3 p = camera->WorldToScreenPoint(corner);
      EXPECT_GE(p.x, 0) << corner.x << "," << corner.y;
      EXPECT_LE(p.x, w);
      EXPECT_GE(p.y, bottomBarTop - 1) << "above the bonus buttons";
      EXPECT_LE(p.y, topBarBottom + 1) << "below the top bar";
    }
  }
}

}  // namespace
}  // namespace quorb::testing
