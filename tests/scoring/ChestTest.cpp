// Chests on the field: the goal by rarity, the requirement a chest draws for its level, souls
// released by removals and combos (never past the goal), their flight and landing, the done mark,
// the opening of done chests once the last soul has landed on a won level (and never on a lost
// one), the score reward, and what becomes of souls and rewards when the level changes state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "pool/PoolManager.h"
#include "presentation/FieldChestTemplates.h"
#include "scoring/BallSoul.h"
#include "scoring/Chest.h"
#include "scoring/FieldChestsAnswer.h"
#include "scoring/FieldChestsTable.h"
#include "scoring/RewardScores.h"
#include "scoring/ScoreManager.h"
#include "scoring/ScoringSetup.h"
#include "support/Announcer.h"
#include "support/LogCapture.h"
#include "support/PlayFieldTest.h"

namespace quorb::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

// Souls that fly straight and fast, so that flights are short and repeatable.
constexpr const char* kContent = R"({
  "souls": [
    {"name": "SoulRed", "moveSpeed": 20, "randomizeSpeed": false, "speedRange": [0, 0, 0]},
    {"name": "SoulGreen", "moveSpeed": 20, "randomizeSpeed": false, "speedRange": [0, 0, 0]},
    {"name": "SoulBlue", "moveSpeed": 20, "randomizeSpeed": false, "speedRange": [0, 0, 0]},
    {"name": "SoulCombo", "moveSpeed": 20, "randomizeSpeed": false, "speedRange": [0, 0, 0]}],
  "slamWaves": [{"name": "Wave", "lifeTime": 0.3}],
  "rewards": [{"name": "Points", "scoresByRarities": [{"rarity": "Rare", "scores": 2500},
                                                      {"rarity": "Common", "scores": 1000}]}],
  "chests": [
    {"name": "RedChest", "rarity": "Common", "content": "Points",
     "requirements": [{"Id": "Red", "Count": 6, "Icon": "sprites/ball.png", "IconColor": [1, 0, 0], "SlamWave": "Wave"}]},
    {"name": "ComboChest", "rarity": "Rare", "comboSoul": "SoulCombo", "content": "Points",
     "requirements": [{"Id": "Combo", "Count": 3}]},
    {"name": "YellowChest", "rarity": "Common", "content": "Points", "requirements": [{"Id": "Yellow", "Count": 2}]},
    {"name": "AnyChest", "rarity": "Epic", "comboSoul": "SoulCombo", "content": "Points",
     "requirements": [{"Id": "Red", "Count": 1}, {"Id": "Green", "Count": 1}, {"Id": "Blue", "Count": 1},
                      {"Id": "Yellow", "Count": 1}, {"Id": "Magenta", "Count": 1}, {"Id": "Combo", "Count": 1}]}]
})";

// Eight units above the origin, where Removed places its first ball by default, so souls have a
// real distance to fly.
const Vec3 kChestAt{0, 8, 0};

// The error is recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value. An empty table is then returned, so a failed parse is never dereferenced.
FieldChestsTable Content() {
  std::string error;
  auto table = FieldChestsTable::FromJson(nlohmann::json::parse(kContent), "chests.json", &error);
  EXPECT_TRUE(table) << error;
  return table ? *table : FieldChestsTable{};
}

// The play field's table with a soul for each colour the content has.
BallColoredComponentsList TableWithSouls() {
  // Soul names are put together from the row's name, so they must match the content's: the row
  // "Red" gets "SoulRed". Rows without a soul in the content are left alone.
  BallColoredComponentsList table = PlayFieldScenario::Table();
  for (BallColoredComponents& row : table.ballColoredComponents)
    if (row.ballType == BallType::Common && row.ballColor <= BallColor::Blue)
      row.soulTemplate = {"Soul" + row.name, 8};
  return table;
}

BallConfig Common(BallColor c) { return BallConfig{BallType::Common, c}; }

// Most tests announce removals instead of playing them out. Chests answer by sending pooled souls,
// which count towards the goal only on landing. The tallies of done chests and of living souls are
// static and so shared by all chests of a level.
class ChestTest : public ::testing::Test {
 protected:
  // The content's templates are registered through the callback while the scenario is being set
  // up, so chests, souls and rewards can be made by name later on.
  std::unique_ptr<PlayFieldScenario> scenario = std::make_unique<PlayFieldScenario>(
      1, TableWithSouls(), [](platform::TemplateRegistry& t) { FieldChestTemplates::Register(t, Content()); });
  PlayFieldScenario& s = *scenario;
  // The play field asks the chests of its level, as in the game.
  FieldChestsAnswer chestsAnswer;
  // Declared after the answer it registers, so it is withdrawn before that answer is destroyed.
  platform::Port<FieldChests>::Registration chestsRegistration{chestsAnswer};
  ScoreManager* score = nullptr;

  GameManager& gm() { return s.gm(); }
  static GameState state() { return GameManager::currGameState(); }

  void SetUp() override {
    ScoringSetup::RegisterTemplates(s.engine.templates());
    score = ScoringSetup::Build(s.engine.ActiveScene());
    // The pool needs its templates registered first. The coloured souls are not listed here
    // because the ball table names them in its rows; combo souls, rewards and waves have no such
    // row.
    for (const char* name : {"SoulCombo", "Points", "Wave"}) Pool::PoolManager::AddPoolEntry(name, 2);
  }

  // A level of one track of Red, Green and Blue balls, with the named chests side by side
  // around kChestAt, in play and standing still.
  std::vector<Chest*> Level(std::initializer_list<const char*> chests) {
    nlohmann::json level = nlohmann::json::parse(
        PlayFieldScenario::StraightTracks(1, 60, {{"colors", {"Red", "Green", "Blue"}}}));
    float x = kChestAt.x;
    for (const char* c : chests) {
      // The first push turns the missing "chests" entry into an array; with no names passed, the
      // level has no such entry. The first chest stands at x 0, the second at 4.
      level["chests"].push_back({{"template", c}, {"position", {x, kChestAt.y, kChestAt.z}}});
      x += 4;
    }
    std::string error;
    // Three colours limit what a chest may draw: Red, Green and Blue can be met here, Yellow and
    // Magenta cannot.
    EXPECT_TRUE(s.Load(R"({"ballCount": 40, "colors": 3})", level.dump(), 1, &error)) << error;
    EXPECT_TRUE(s.StartPlay());
    s.Freeze();
    // With the level's own balls gone, souls can come only from removals the test announces or
    // from balls it places itself.
    s.ClearChains();
    std::vector<Chest*> out;
    GameSceneLoader::Instantiatedlevel()->GetComponentsInChildren(out, true);
    // Tests index this list by the order in which they passed the names.
    return out;
  }

  // Balls of the given configurations removed at once, 0.6 apart from `at`.
  static void Removed(std::vector<BallConfig> configs, int combo = 1, Vec3 at = {0, 0, 0}) {
    // Positions and configurations are matched by index, so both lists must have the same length.
    // Three balls from the origin lie at x 0, 0.6 and 1.2.
    std::vector<Vec3> positions;
    for (size_t i = 0; i < configs.size(); ++i) positions.push_back(at + Vec3{0.6f * static_cast<float>(i), 0, 0});
    // No ball has to exist on the field, since listeners get all they need in the announcement. A
    // combo of 1 is a plain removal; 2 and up are chained ones.
    Announcer::BallsLineDestroyed(positions, configs, combo, false);
  }
  static void RemovedReds(int n, int combo = 1) { Removed(std::vector<BallConfig>(static_cast<size_t>(n), Common(BallColor::Red)), combo); }

  std::vector<BallSoul*> Flying() const {
    // Pooled objects in play stand at the top of the pool's own (lasting) scene.
    std::vector<BallSoul*> out;
    // Both scenes are searched, and objects at rest in the pool are skipped because they are
    // inactive. The list is a snapshot: once a soul lands, its object goes back to the pool and
    // may be used again.
    for (platform::Scene* scene : {&s.engine.ActiveScene(), &s.engine.PersistentScene()})
      for (GameObject* o : scene->RootObjects())
        if (o->activeInHierarchy())
          if (BallSoul* soul = o->GetComponent<BallSoul>()) out.push_back(soul);
    return out;
  }
  int InPlay(std::string_view name) const {
    int n = 0;
    // The condition is added as 0 or 1, so this counts the active objects of that name.
    for (platform::Scene* scene : {&s.engine.ActiveScene(), &s.engine.PersistentScene()})
      for (GameObject* o : scene->RootObjects()) n += o->activeInHierarchy() && o->name == name;
    return n;
  }
  bool LandAll() {
    // True at once if no soul is in flight, and false if one is still alive after 5 seconds, so
    // callers have to check the result.
    return s.RunUntil([] { return BallSoul::totalAliveCount() == 0; }, 5);
  }
  static std::string Counter(const Chest& c) { return c.ChestIncrementText->text; }
  static bool Shown(const platform::Handle<GameObject>& o) { return o->activeSelf(); }
};

TEST(ChestGoalTest, TheGoalIsTheCountScaledByRarityRoundedHalfToEven) {
  struct Case {
    ChestRarity rarity;
    int count;
    int goal;
  };
  // Common scales by 0.75, where halves go to the even neighbour: 6 gives 4.5 and so 4, 10 gives
  // 7.5 and so 8, 2 gives 1.5 and so 2. Rare keeps the count, Epic triples it and Legendary takes
  // it six times. A rarity outside the enum keeps the count too.
  const Case cases[] = {{ChestRarity::Common, 2, 2},     {ChestRarity::Common, 6, 4}, {ChestRarity::Common, 10, 8},
                        {ChestRarity::Common, 1, 1},     {ChestRarity::Rare, 5, 5},   {ChestRarity::Epic, 5, 15},
                        {ChestRarity::Legendary, 5, 30}, {static_cast<ChestRarity>(7), 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ChestRarityName(c.rarity)) + " of " + std::to_string(c.count));
    EXPECT_EQ(Chest::Goal(c.count, c.rarity), c.goal);
  }
}

TEST_F(ChestTest, AChestDrawsOnlyRequirementsItsLevelCanMeet) {
  // Must exist before the level loads, because the line looked for below is logged while the
  // chests make their draw.
  LogCapture log;
  std::vector<Chest*> chests = Level({"AnyChest", "YellowChest"});
  ASSERT_EQ(chests.size(), 2u);
  Chest* any = chests[0];
  std::set<std::string> drawn;
  // Switching a chest off and on makes it draw again. If the four possible requirements are
  // equally likely, the chance of missing a given one in 60 draws is about 3 in 100 million.
  for (int i = 0; i < 60; ++i) {
    any->gameObject()->SetActive(false);
    any->gameObject()->SetActive(true);
    ASSERT_NE(any->requirement(), nullptr);
    drawn.insert(any->requirement()->id);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"Blue", "Combo", "Green", "Red"})) << "no Yellow or Magenta balls here";

  Chest* yellow = chests[1];
  EXPECT_EQ(yellow->requirement(), nullptr) << "its only candidate cannot be met";
  EXPECT_FALSE(Shown(yellow->processingIndicator));
  EXPECT_TRUE(log.AnyLineContains("no requirement fits this level"));
  // A yellow ball in a combo of 3 would suit a colour and a combo requirement alike; a chest that
  // drew nothing must send no soul for either.
  Removed({Common(BallColor::Yellow)}, 3);
  EXPECT_EQ(yellow->currSoulsSpawned, 0);
}

TEST_F(ChestTest, RemovalsReleaseSoulsUpToTheGoalAndTheLandedOnesMeetIt) {
  Chest* chest = Level({"RedChest"})[0];
  ASSERT_NE(chest->requirement(), nullptr);
  // The content asks for 6 and the chest is Common, hence 4.
  EXPECT_EQ(chest->requirement()->goalIncrement, 4);
  EXPECT_EQ(Counter(*chest), "0 / 4");
  EXPECT_EQ(chest->IconLink->sprite, "sprites/ball.png");
  int soulsAdded = 0;
  platform::Subscription counted = chest->SoulAdded.Subscribe([&] { ++soulsAdded; });

  RemovedReds(5);
  EXPECT_EQ(Flying().size(), 4u) << "five reds towards a goal of four";
  // Room is measured against souls sent, not souls landed: four are on their way, so none of these
  // three reds gets one although the counter still shows 0.
  RemovedReds(3);
  EXPECT_EQ(BallSoul::totalAliveCount(), 4) << "the souls in flight already fill the goal";
  // This rises when a soul sets off, while the counter's text and goalReached follow the landings.
  EXPECT_EQ(chest->currSoulsSpawned, 4);
  for (BallSoul* soul : Flying()) EXPECT_EQ(soul->chest(), chest);

  ASSERT_TRUE(LandAll());
  EXPECT_EQ(soulsAdded, 4);
  EXPECT_EQ(Counter(*chest), "4 / 4");
  EXPECT_TRUE(chest->requirement()->goalReached());
  EXPECT_TRUE(Shown(chest->doneIcon));
  EXPECT_FALSE(Shown(chest->processingIndicator));
  ASSERT_EQ(Chest::OpenedChestCount(), 1);
  EXPECT_EQ(Chest::OpenedChest(0), chest);
  EXPECT_EQ(Chest::levelSoulsCollected(), 4);
  EXPECT_GT(InPlay("Wave"), 0) << "a wave where each soul landed";
  // Waves live for 0.3 s in this content, so a second is ample for all of them to end.
  s.RunSeconds(1);
  EXPECT_EQ(InPlay("Wave"), 0) << "every wave is back in the pool";

  // Further matching balls must neither send souls nor enter the chest in the list of done ones a
  // second time.
  RemovedReds(3);
  EXPECT_TRUE(Flying().empty()) << "a met requirement takes no more";
  EXPECT_EQ(Chest::OpenedChestCount(), 1) << "listed once";
}

TEST_F(ChestTest, OnlyCommonBallsOfTheDrawnColourReleaseSouls) {
  // The goal of 4 leaves room here, so a soul sent for a wrong ball would show in the count and
  // not be hidden by the cap.
  Chest* chest = Level({"RedChest"})[0];
  struct Case {
    const char* name;
    BallConfig config;
    size_t souls;
  };
  const Case cases[] = {
      {"a green ball", Common(BallColor::Green), 0},
      {"a red bonus ball", BallConfig{BallType::Bonus, BallColor::Red, BonusType::Bomb}, 0},
      {"a final ball", BallConfig{BallType::Final, BallColor::Red}, 0},
      {"a red special ball", BallConfig{BallType::Special, BallColor::Red, BonusType::None, SpecialBallType::Slime}, 0},
      {"a red ball", Common(BallColor::Red), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The chest is kept from case to case, so only the change in its count belongs to the ball
    // just removed.
    const int before = chest->currSoulsSpawned;
    Removed({c.config});
    EXPECT_EQ(static_cast<size_t>(chest->currSoulsSpawned - before), c.souls);
  }
}

TEST_F(ChestTest, EveryChainedRemovalSendsOneComboSoulWhateverItsLength) {
  Chest* chest = Level({"ComboChest"})[0];
  ASSERT_EQ(chest->requirement()->goalIncrement, 3);
  struct Step {
    const char* name;
    int balls;
    int combo;
    // A running total, because the chest carries over between steps.
    int released;  // in all, so far
  };
  // The length of a removal makes no difference: a combo of seven sends one soul just like a combo
  // of three. The last step finds the goal of 3 already filled and sends none.
  const Step steps[] = {{"a plain removal", 5, 1, 0},      {"a combo of three balls", 3, 2, 1},
                        {"a combo of seven balls", 7, 4, 2}, {"another combo", 3, 2, 3},
                        {"a combo past the goal", 3, 3, 3}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    RemovedReds(step.balls, step.combo);
    EXPECT_EQ(chest->currSoulsSpawned, step.released);
  }
  // Each combo soul starts from the middle of its removal.
  ASSERT_TRUE(LandAll());
  EXPECT_EQ(Counter(*chest), "3 / 3");
  EXPECT_EQ(Chest::OpenedChestCount(), 1);
}

TEST_F(ChestTest, AMatchShotOnTheFieldSendsItsSouls) {
  Chest* chest = Level({"RedChest"})[0];
  s.PlaceChain(0, {BallColor::Green, BallColor::Red, BallColor::Red, BallColor::Green}, 20);
  // The first ball stands at 20 and the others follow one ball size apart, so the reds are 1 and 2
  // sizes back and 1.5 aims at the gap between them.
  s.Shoot(0, BallColor::Red, static_cast<float>(20 - 1.5 * s.size()));
  ASSERT_TRUE(s.RunUntil([&] { return chest->currSoulsSpawned > 0; }, 3));
  // Checked as soon as any soul has been sent, so one removal must release all three together.
  EXPECT_EQ(chest->currSoulsSpawned, 3) << "the two reds and the shot";
  ASSERT_TRUE(LandAll());
  EXPECT_EQ(Counter(*chest), "3 / 4");
}

TEST_F(ChestTest, ASoulDriftsFirstThenTurnsToItsChestAndNeverOutrunsItsSpeed) {
  Chest* chest = Level({"RedChest"})[0];
  RemovedReds(1);
  BallSoul* soul = Flying().at(0);
  // The content sets this range to zero, which leaves no drift to observe. Initialize has to run
  // again for the new range to take effect.
  soul->speedRange = {20, 0, 0};
  soul->Initialize(chest->transform());  // a fresh drift, along x only
  const Vec3 start = soul->transform()->position();
  s.RunFrames(3);
  const Vec3 early = soul->transform()->position() - start;
  EXPECT_GT(std::abs(early.x), std::abs(early.y)) << "drifts sideways before it heads up to the chest";
  Vec3 last = soul->transform()->position();
  float longest = 0;
  // The 600 frames are only a limit, so that a soul that never arrives fails the test instead of
  // hanging it.
  for (int frame = 0; frame < 600 && BallSoul::totalAliveCount() > 0; ++frame) {
    s.RunFrames(1);
    // Left before the position is read: a landed soul is back in the pool, and where it lies there
    // would count as one huge step.
    if (BallSoul::totalAliveCount() == 0) break;
    longest = std::max(longest, platform::Vec3::Distance(last, soul->transform()->position()));
    last = soul->transform()->position();
  }
  EXPECT_EQ(BallSoul::totalAliveCount(), 0) << "it landed";
  // The slack of a tenth of a percent is for float rounding in the summed positions.
  EXPECT_LE(longest, soul->moveSpeed * PlayFieldScenario::kFrame * 1.001f);
  EXPECT_EQ(Counter(*chest), "1 / 4");
}

TEST_F(ChestTest, AWonLevelOpensItsDoneChestsOnlyAfterTheLastSoulHasLanded) {
  std::vector<Chest*> chests = Level({"RedChest", "ComboChest"});
  // One removal feeds both chests: four reds fill the red chest's goal of 4, and being a combo it
  // also sends the first of the combo chest's three souls.
  RemovedReds(4, 2);  // four red souls and one combo soul
  ASSERT_EQ(BallSoul::totalAliveCount(), 5);
  // The red ones are held back; the combo soul lands.
  for (BallSoul* soul : Flying())
    if (soul->id == "Red") soul->canMoveToTarget = false;
  // The red goal is already filled by the souls held back, so these two removals add only combo
  // souls. That makes three, which is the combo chest's goal.
  RemovedReds(3, 3);
  RemovedReds(3, 2);
  // The four held red souls are all that is left once the three combo souls have landed.
  ASSERT_TRUE(s.RunUntil([] { return BallSoul::totalAliveCount() == 4; }, 3));
  ASSERT_EQ(Chest::OpenedChestCount(), 1) << "the combo chest is done";

  const int scoreBefore = score->levelScores();
  gm().LevelCompleted();
  // Far longer than a flight takes, so only the held souls can be what keeps the level in play and
  // the finished combo chest shut.
  s.RunSeconds(3);
  EXPECT_EQ(state(), GameState::InGame) << "the level waits for the souls in flight";
  EXPECT_FALSE(chests[1]->opened());

  for (BallSoul* soul : Flying()) soul->canMoveToTarget = true;
  ASSERT_TRUE(LandAll());
  ASSERT_EQ(Chest::OpenedChestCount(), 2);
  // The combo chest took index 0 when it was done earlier, although it stands second in the level.
  EXPECT_EQ(Chest::OpenedChest(1), chests[0]) << "in the order they were done";
  ASSERT_TRUE(s.RunUntil([] { return state() == GameState::LevelComplete; }, 5));
  EXPECT_TRUE(chests[0]->opened());
  EXPECT_TRUE(chests[1]->opened());
  EXPECT_EQ(Chest::levelChestsOpened(), 2);
  // The difference covers everything since the win was declared, so each chest has to pay exactly
  // once.
  EXPECT_EQ(score->levelScores() - scoreBefore, 1000 + 2500) << "a Common and a Rare reward";
  EXPECT_FALSE(Shown(chests[0]->disableOnOpen[0]));
  EXPECT_TRUE(Shown(chests[0]->enableOnOpen));
}

TEST_F(ChestTest, ALostLevelOpensNoChest) {
  Chest* chest = Level({"RedChest"})[0];
  RemovedReds(4);
  ASSERT_TRUE(LandAll());
  ASSERT_EQ(Chest::OpenedChestCount(), 1);
  // All four souls have landed by now, so leaving play cannot take any away; the chest is done,
  // and only the loss keeps it closed.
  GameManager::SetCurrGameState(GameState::LevelEnding);
  const int scoreBefore = score->levelScores();
  gm().GameOver();
  ASSERT_TRUE(s.RunUntil([] { return state() == GameState::GameOver; }, 3));
  // Gives a delayed opening time to show itself after the state has already changed.
  s.RunSeconds(3);
  EXPECT_FALSE(chest->opened());
  EXPECT_EQ(Chest::levelChestsOpened(), 0);
  EXPECT_EQ(score->levelScores(), scoreBefore);
}

TEST_F(ChestTest, SoulsFlyOnAfterAPauseButAreDroppedUncountedWhenTheLevelMovesOn) {
  Chest* chest = Level({"RedChest"})[0];
  RemovedReds(2);
  GameManager::SetCurrGameState(GameState::Pause);
  GameManager::SetCurrGameState(GameState::InGame);
  // Entering play from a pause leaves the souls flying, whereas the last case below enters play
  // from LevelStarting and drops them. The state being left decides, not only the one entered.
  EXPECT_EQ(BallSoul::totalAliveCount(), 2) << "resuming keeps them";
  ASSERT_TRUE(LandAll());
  EXPECT_EQ(Counter(*chest), "2 / 4");

  struct Case {
    const char* name;
    GameState from, to;
  };
  const Case cases[] = {{"losing", GameState::InGame, GameState::LevelEnding},
                        {"leaving for the menu", GameState::Pause, GameState::Menu},
                        {"a new start", GameState::GameOver, GameState::LevelStarting},
                        {"play from the start", GameState::LevelStarting, GameState::InGame}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int spawned = chest->currSoulsSpawned;
    RemovedReds(1);
    ASSERT_EQ(chest->currSoulsSpawned, spawned + 1);
    // Announced directly, without changing the manager's own state, so the level stays in play for
    // the next case.
    Announcer::StateChanged(c.from, c.to);
    EXPECT_EQ(BallSoul::totalAliveCount(), 0);
    s.RunSeconds(1);
    EXPECT_EQ(Counter(*chest), "2 / 4") << "not counted";
    // Dropped souls stay in the count of those sent. Without this reset the first two cases would
    // bring it from 2 to 4, and the third would find the goal full and send nothing.
    chest->currSoulsSpawned = spawned;  // as if the soul had never been sent
  }
}

TEST_F(ChestTest, TheRewardPaysByRarityOrByItsFirstEntryAndLeavesWithTheLevel) {
  GameObject* object = Pool::PoolManager::GetObjectForType("Points", false, {0, 2, 0}, {});
  auto* reward = object->GetComponent<RewardScores>();
  struct Case {
    ChestRarity rarity;
    int points;
  };
  // There is no Legendary entry, so the first one listed pays: Rare with 2500, not the lowest or
  // the nearest rarity.
  const Case cases[] = {{ChestRarity::Rare, 2500}, {ChestRarity::Common, 1000}, {ChestRarity::Legendary, 2500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ChestRarityName(c.rarity));
    EXPECT_EQ(reward->ScoresFor(c.rarity), c.points);
  }

  Level({});
  // Read after the level has loaded and with no chest in it, so the difference can come only from
  // the reward.
  const int before = score->levelScores();
  reward->OpenFromChest(ChestRarity::Rare);
  EXPECT_EQ(score->levelScores() - before, 2500);
  EXPECT_EQ(reward->textMesh->text, "2,500");
  EXPECT_EQ(reward->textMesh2->text, "2,500");
  // The reward was placed at y 2 and has to be at 4 by the end of this wait.
  s.RunSeconds(1.2f);
  EXPECT_NEAR(object->transform()->position().y, 4, 0.01f) << "risen two units";
  // Loading the next level must not take the reward away yet; it returns to the pool only when
  // LevelStarting is announced.
  Announcer::StateChanged(GameState::LevelComplete, GameState::Loading);
  EXPECT_TRUE(object->activeSelf()) << "it stays on the won level's screen";
  Announcer::StateChanged(GameState::Loading, GameState::LevelStarting);
  EXPECT_FALSE(object->activeSelf()) << "back in the pool";
}

TEST_F(ChestTest, TheLevelsResetForgetsItsDoneChestsAndTheirTally) {
  Level({"RedChest"});
  RemovedReds(4);
  ASSERT_TRUE(LandAll());
  ASSERT_EQ(Chest::OpenedChestCount(), 1);
  // The second load runs in the same scenario, so the static tallies outlive the first level
  // unless the reset clears them. The list of done chests would otherwise still name a chest of
  // the level that is gone.
  Level({"ComboChest"});
  EXPECT_EQ(Chest::OpenedChestCount(), 0);
  EXPECT_EQ(Chest::levelSoulsCollected(), 0);
}

}  // namespace
}  // namespace quorb::testing
