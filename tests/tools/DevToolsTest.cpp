// The developer panel: its switches come back from the settings store and are written back
// whole, a level starting hides it, its buttons grant and take gold and lives, and a build
// without it keeps nothing of it.
#include "tools/DevToolsController.h"

#include <gtest/gtest.h>

#include <string>

#include "bonuses/BonusesManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "progress/EconomyTestSupport.h"
#include "support/Announcer.h"

namespace quorb::testing {
namespace {

using platform::GameObject;

// Builds the panel's widgets by hand and wires them to a real controller, on top of the economy
// fixture's gold, lives and clock.
class DevToolsTest : public EconomyTest {
 protected:
  platform::Engine engine;
  GameObject* root = nullptr;
  GameObject* open = nullptr;
  platform::Toggle* fastBalls = nullptr;
  platform::Toggle* shortLevel = nullptr;
  platform::Button* addGold = nullptr;
  platform::Button* removeGold = nullptr;
  platform::Button* bundle = nullptr;
  platform::Button* removeLife = nullptr;
  DevToolsController* dev = nullptr;
  // Taken when the fixture is constructed, before a test can change the static flag, so that
  // TearDown can put the build's own value back.
  const bool builtIn = DevToolsController::keptByBuild;

  void SetUp() override {
    EconomyTest::SetUp();
    StartRun();
    engine.CreateScene("Game");
    platform::SettingsStore::Instance().Open(folder.File(platform::SettingsStore::FILE_NAME));
  }
  // Both flags are static and would otherwise carry over into the next test in the same process.
  void TearDown() override {
    DevToolsController::requestedForRun = false;
    DevToolsController::keptByBuild = builtIn;
    EconomyTest::TearDown();
  }

  // Not part of SetUp, because tests first set the flags, the stored settings or a bonuses manager
  // that the controller should find. The holder is inactive while the component is added and its
  // fields are filled, so the controller does not become active with null widgets.
  void Build() {
    root = GameObject::Create("Panel");
    open = GameObject::Create("Open");
    open->AddComponent<platform::Button>();
    fastBalls = GameObject::Create("FastBalls")->AddComponent<platform::Toggle>();
    shortLevel = GameObject::Create("ShortLevel")->AddComponent<platform::Toggle>();
    addGold = GameObject::Create("AddGold")->AddComponent<platform::Button>();
    removeGold = GameObject::Create("RemoveGold")->AddComponent<platform::Button>();
    bundle = GameObject::Create("Bundle")->AddComponent<platform::Button>();
    removeLife = GameObject::Create("RemoveLife")->AddComponent<platform::Button>();
    GameObject* holder = GameObject::Create("DevTools");
    holder->SetActive(false);
    dev = holder->AddComponent<DevToolsController>();
    dev->uiRoot = root;
    dev->button = open;
    dev->fastBallsToggle = fastBalls;
    dev->shortLevelToggle = shortLevel;
    dev->addGoldButton = addGold;
    dev->removeGoldButton = removeGold;
    dev->buyDebugBundleButton = bundle;
    dev->removeLifeButton = removeLife;
    holder->SetActive(true);
  }
  void Frame() { engine.Frame(1.0f / 60); }
  // Calls the button's handler directly, so no canvas, layout or pointer position is needed.
  static void Click(platform::Button* b) {
    platform::PointerEventData data;
    b->OnPointerClick(data);
  }
};

TEST_F(DevToolsTest, AStoredSwitchTurnsItsToggleOnAndIsWrittenBackWhole) {
  DevToolsController::requestedForRun = true;
  // Just one of the two switches is stored; the text written back must name both, with the absent
  // one as false.
  platform::SettingsStore::Instance().SetString(DevSettings::PREFS_KEY, R"({"fastBalls":true})");
  Build();
  Frame();
  EXPECT_TRUE(fastBalls->isOn());
  EXPECT_FALSE(shortLevel->isOn());
  // Opening the same file again before reading makes this a check of what was saved, not of what
  // the store held in memory.
  platform::SettingsStore::Instance().Open(folder.File(platform::SettingsStore::FILE_NAME));
  EXPECT_EQ(platform::SettingsStore::Instance().GetString(DevSettings::PREFS_KEY),
            R"({"fastBalls":true,"shortLevel":false})");

  shortLevel->SetIsOn(true);
  Frame();
  EXPECT_TRUE(DevSettings::FromJson(platform::SettingsStore::Instance().GetString(DevSettings::PREFS_KEY)).shortLevel);
}

TEST_F(DevToolsTest, ALevelStartingHidesAnOpenPanel) {
  DevToolsController::requestedForRun = true;
  Build();
  Frame();
  dev->SetDisplayUI(true);
  // The state change is announced directly, so no level has to be loaded. LevelStarting closes the
  // panel, while Pause must not.
  Announcer::StateChanged(GameState::Loading, GameState::LevelStarting);
  EXPECT_FALSE(dev->DisplayUI());
  dev->SetDisplayUI(true);
  Announcer::StateChanged(GameState::InGame, GameState::Pause);
  EXPECT_TRUE(dev->DisplayUI()) << "a pause leaves it open";
  Click(open->GetComponent<platform::Button>());
  EXPECT_FALSE(dev->DisplayUI()) << "its button closes it";
}

// The clicks build on one another. Gold goes from 100 to 0 and stays there on the second removal,
// so the bundle's 8000 is seen from an empty purse. A life is taken before the bundle, so that the
// refill from 4 to 5 shows.
TEST_F(DevToolsTest, TheButtonsGrantAndTakeGoldAndLives) {
  DevToolsController::requestedForRun = true;
  Build();
  Frame();
  Click(addGold);
  EXPECT_EQ(money->MoneyAmount(), 100);
  Click(removeGold);
  Click(removeGold);
  EXPECT_EQ(money->MoneyAmount(), 0) << "a spend beyond the gold is refused";
  Click(removeLife);
  EXPECT_EQ(lifes->LifesCount(), 4);
  Click(bundle);
  EXPECT_EQ(money->MoneyAmount(), 8000);
  EXPECT_EQ(lifes->LifesCount(), 5) << "unlimited lives fill them";
  // The end of the unlimited lives must lie ahead of the fixture's clock.
  EXPECT_GT(lifes->staticLifesInfinityBeforeCooldown(), clock.now);
}

// Covers two separate stocks: AddBonuses fills the level inventory, checked here for three types,
// while the bundle fills the permanent one, checked for each entry of BONUS_TYPES.
TEST_F(DevToolsTest, TheBonusButtonsFillTheStocksAndAStoredLifeGoesToTheRecord) {
  DevToolsController::requestedForRun = true;
  GameObject::Create("Bonuses")->AddComponent<BonusesManager>();
  Build();
  Frame();
  DevToolsController::AddBonuses();
  for (BonusType t : {BonusType::Bomb, BonusType::ColorBomb, BonusType::TimePause})
    EXPECT_EQ(BonusesManager::levelInventory().Get(t), DevToolsController::LEVEL_BONUSES) << BonusTypeName(t);
  Click(bundle);
  for (BonusType t : BONUS_TYPES)
    EXPECT_EQ(BonusesManager::permanentInventory().Get(t), DevToolsController::BUNDLE_BONUSES) << BonusTypeName(t);
  DevToolsController::AddStorageLife();
  const auto& stored = GameDataStorageManager::LoadedGameProgressData.lifes;
  // These are assertions that stop the test, because the lines after them dereference the list and
  // its last entry.
  ASSERT_TRUE(stored && stored->size() == 1);
  ASSERT_TRUE(stored->back());
  EXPECT_EQ(stored->back()->lifeSource, std::string(DevToolsController::STORED_LIFE_SOURCE));
}

TEST_F(DevToolsTest, ABuildWithoutTheToolsKeepsNothingOfThePanel) {
  DevToolsController::keptByBuild = false;
  Build();
  // Handles turn false once their object is destroyed, whereas `dev` and `open` are raw pointers
  // that must not be used after the flush.
  const platform::Handle<DevToolsController> controller = dev;
  const platform::Handle<GameObject> openButton = open;
  Frame();
  // Carries out the pending destroys, so that the handles can be checked right away. The panel
  // root is only switched off, not destroyed, so reading it through its raw pointer is still
  // valid.
  engine.FlushDestroys();
  EXPECT_FALSE(controller) << "it removes itself on its first frame";
  EXPECT_FALSE(openButton);
  EXPECT_FALSE(root->activeSelf());
  Click(addGold);
  EXPECT_EQ(money->MoneyAmount(), 0) << "its buttons do nothing";
}

// Parsing never fails outward: text that is not JSON, or JSON that is not an object, gives both
// switches off. A number does not count as true, so {"fastBalls":1} leaves the switch off.
TEST(DevSettingsTest, OnlyTrueBooleansTurnASwitchOn) {
  struct Case {
    const char* text;
    bool fastBalls, shortLevel;
  };
  const Case cases[] = {
      {"{}", false, false},
      {R"({"fastBalls":true})", true, false},
      {R"({"shortLevel":true,"fastBalls":false})", false, true},
      {R"({"fastBalls":1})", false, false},
      {"not json", false, false},
      {"[true]", false, false},
  };
  for (const Case& c : cases) {
    // Adds the case's text to a failure message, as the checks below look the same for each row.
    SCOPED_TRACE(c.text);
    const DevSettings s = DevSettings::FromJson(c.text);
    EXPECT_EQ(s.fastBalls, c.fastBalls);
    EXPECT_EQ(s.shortLevel, c.shortLevel);
  }
}

}  // namespace
}  // namespace quorb::testing
