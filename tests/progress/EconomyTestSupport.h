#pragma once
// A saved record in a temporary folder and a wall clock the test moves, for the gold and lives
// managers: each "run" is one storage start-up with its managers, over the same folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ProgressTestSupport.h"
#include "platform/app/AppInfo.h"
#include "platform/log/Log.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameStatisticsManager.h"
#include "progress/LifesManager.h"
#include "progress/MoneyManager.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"
#include "progress/WallClock.h"

namespace quorb::testing {

// A wall clock that stands still until the test moves it.
class ManualClock final : public WallClock {
 public:
  // 2024-03-01 12:00 local, as a moment.
  static constexpr platform::TimeSpan START{638'448'912'000'000'000};

  platform::TimeSpan Now() const override { return now; }
  void Advance(platform::TimeSpan by) { now += by; }
  platform::TimeSpan now = START;
};

inline platform::TimeSpan Minutes(double m) { return platform::TimeSpan::FromMinutes(m); }

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetListener([this](platform::LogLevel, std::string_view line) {
      if (line.find("[GameProgressStorage] Save") != std::string_view::npos) ++saves;
    });
  }
  void TearDown() override {
    EndRun();
    platform::Log::SetListener(nullptr);
    GameDataStorageManager::ResetForTests();
  }

  // A start of the game: the record loaded from the folder (or a fresh one written), then the
  // managers, each copying its values from it.
  void StartRun() {
    EndRun();
    GameDataStorageManager::ResetForTests(std::make_unique<FolderFileStorage>(folder.Path()));
    GameDataStorageManager::Initialize();
    lifes.emplace(clock);
    money.emplace();
    statistics.emplace();
    saves = 0;
  }
  // The game closes: its managers go, and with them their places in the save.
  void EndRun() {
    statistics.reset();
    money.reset();
    lifes.reset();
  }
  // Writes a record with these lives values before the first run.
  void Saved(std::int32_t lifesCount, platform::TimeSpan cooldown, platform::TimeSpan infinity = {},
             std::int32_t gold = 0) {
    GameProgressData d = *NrbfReader::Read(ReadFile(FixturePath("fresh.quorb")));
    d.appVersion = platform::AppInfo::Version();
    d.lifesCount = lifesCount;
    d.lifesCooldown = cooldown;
    d.lifesInfinityCooldown = infinity;
    d.goldAmount = gold;
    WriteFile(folder.File(FileStorage::FILE_NAME), NrbfWriter::Write(d));
  }
  GameProgressData OnDisk() const {
    std::string error;
    const auto d = NrbfReader::Read(ReadFile(folder.File(FileStorage::FILE_NAME)), &error);
    EXPECT_TRUE(d) << error;
    return d.value_or(GameProgressData{});
  }

  TempFolder folder;
  ManualClock clock;
  std::optional<LifesManager> lifes;
  std::optional<MoneyManager> money;
  std::optional<GameStatisticsManager> statistics;
  int saves = 0;  // file writes since the run started
};

}  // namespace quorb::testing
