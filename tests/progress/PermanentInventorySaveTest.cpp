// The permanent bonus stock in the saved progress: every change is written at once and read
// back by the next start, keys of other app versions pass through unchanged, and without a live
// bonus manager a save keeps the stock the record holds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "EconomyTestSupport.h"
#include "support/Announcer.h"
#include "bonuses/BonusesManager.h"
#include "platform/events/Port.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "progress/PermanentInventorySave.h"

namespace quorb::testing {
namespace {

using Stock = std::map<BonusType, std::int32_t>;

class PermanentInventorySaveTest : public EconomyTest {
 protected:
  std::unique_ptr<platform::Engine> engine;
  std::optional<PermanentInventorySave> save;
  platform::Port<SavedBonusStock>::Registration answer;

  // A start of the game: the record, the stock's save, then the game scene's bonus manager.
  void Start() {
    Stop();
    StartRun();
    answer.Begin(save.emplace());
    engine = std::make_unique<platform::Engine>();
    engine->CreateScene("Game");
    platform::GameObject::Create("BonusesManager")->AddComponent<BonusesManager>();
  }
  void Stop() {
    engine.reset();
    answer.End();
    save.reset();
  }
  void TearDown() override {
    Stop();
    EconomyTest::TearDown();
  }
  void SavedStock(const Stock& stock) {
    GameProgressData d = *NrbfReader::Read(ReadFile(FixturePath("fresh.quorb")));
    d.appVersion = platform::AppInfo::Version();
    d.permanentInventory = stock;
    WriteFile(folder.File(FileStorage::FILE_NAME), NrbfWriter::Write(d));
  }
};

TEST_F(PermanentInventorySaveTest, EveryChangeIsWrittenAndTheNextStartReadsItBack) {
  Start();
  EXPECT_TRUE(BonusesManager::permanentInventory().empty()) << "a fresh record holds no bonuses";
  BonusesManager::AddItemToPermanentInventoryInventory({{BonusType::Laser, 2}, {BonusType::Rewind, 1}});
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(OnDisk().permanentInventory, (Stock{{BonusType::Rewind, 1}, {BonusType::Laser, 2}}));
  BonusesManager::RemoveItemFromPermanentInventory(BonusType::Laser, 1);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(OnDisk().permanentInventory, (Stock{{BonusType::Rewind, 1}, {BonusType::Laser, 1}}));

  Start();
  EXPECT_EQ(BonusesManager::permanentInventory().Get(BonusType::Laser), 1);
  EXPECT_EQ(BonusesManager::permanentInventory().Get(BonusType::Rewind), 1);
}

TEST_F(PermanentInventorySaveTest, KeysOfAnotherAppVersionPassThroughUnchanged) {
  SavedStock({{static_cast<BonusType>(99), 4}, {BonusType::Bomb, 2}});
  Start();
  BonusesManager::RemoveItemFromPermanentInventory(BonusType::Bomb, 1);
  EXPECT_EQ(OnDisk().permanentInventory, (Stock{{BonusType::Bomb, 1}, {static_cast<BonusType>(99), 4}}));
}

TEST_F(PermanentInventorySaveTest, ABroughtBonusLeavesTheSavedStockWhenItsLevelStarts) {
  SavedStock({{BonusType::TimePause, 3}});
  Start();
  BonusesManager::SelectBonusForLevel(BonusType::TimePause, true);
  Announcer::StateChanged(GameState::Loading, GameState::LevelStarting);
  EXPECT_EQ(BonusesManager::levelInventory().Get(BonusType::TimePause), 1);
  EXPECT_EQ(OnDisk().permanentInventory, (Stock{{BonusType::TimePause, 2}}));
}

TEST_F(PermanentInventorySaveTest, WithoutABonusManagerASaveKeepsTheStockTheRecordHolds) {
  SavedStock({{BonusType::Repaint, 5}});
  Start();
  engine.reset();  // the game scene is gone
  money->AddMoney(10);
  EXPECT_EQ(OnDisk().permanentInventory, (Stock{{BonusType::Repaint, 5}}));
  EXPECT_EQ(OnDisk().goldAmount, 10);
}

}  // namespace
}  // namespace quorb::testing
