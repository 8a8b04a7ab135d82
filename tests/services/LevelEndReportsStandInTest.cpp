// A won level's reports: the "level_complete" event with its seven entries in order, and the
// leaderboards of the level's mode.
#include "services/LevelEndReportsStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/GamesService.h"
#include "progress/GameDataStorageManager.h"
#include "services/SocialServicesManager.h"
#include "support/Announcer.h"
#include "support/PlayFieldScenario.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

// The scenario plays level 7 in Classic mode and the stored progress then moves to 8, so a report
// that read the progress at the end would name the wrong level.
TEST(LevelEndReportsStandInTest, AWonLevelReportsItselfNotTheLevelThatComesNext) {
  TempFolder folder;
  GameDataStorageManager::LoadedGameProgressData = {};
  platform::GamesService games(folder.File(platform::GamesService::FILE_NAME));
  SocialServicesManager social(games, ServicesSettings{});
  std::vector<AnalyticsContents> completed;
  // The contents arrive by reference and are copied to be examined after the announcement; events
  // with other names are ignored.
  auto sub = CustomAnalytics::onCustomEvent.Subscribe([&completed](std::string_view name, const AnalyticsContents& c) {
    if (name == "level_complete") completed.push_back(c);
  });
  PlayFieldScenario s;
  ASSERT_TRUE(s.Load(R"({"ballCount": 5, "colors": 3})", s.StraightTracks(1), 7, nullptr, GameMode::Classic));
  ASSERT_TRUE(s.StartPlay());
  s.RunSeconds(1.5f);
  // The component joins after 1.5 seconds of play, so the level time expected below cannot be
  // counted from its own creation.
  platform::GameObject::Create("Reports")->AddComponent<LevelEndReportsStandIn>();
  // The level manager has already moved on to level 8 when the level-end screen reports.
  GameDataStorageManager::LoadedGameProgressData.lastPlayedLevelClassic = 8;
  Announcer::StateChanged(GameState::InGame, GameState::LevelComplete);

  ASSERT_EQ(completed.size(), 1u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : completed[0]) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"level", "score", "combo", "stars", "bonuses_used", "level_time",
                                            "shoot_count"}));
  EXPECT_EQ(completed[0][0].second, "7");
  // Entry 5 is level_time: 1.5 seconds are cut to 1, where rounding would give 2.
  EXPECT_EQ(completed[0][5].second, "1") << "whole seconds since the level started";
  EXPECT_EQ(games.Best(ServicesSettings{}.LeaderboardId(GameMode::Classic, ServicesSettings::Board::Level)), 7);
  // A result of 0 means that the score was reported as zero; a board that received no report would
  // give an empty result instead.
  EXPECT_EQ(games.Best(ServicesSettings{}.LeaderboardId(GameMode::Classic, ServicesSettings::Board::Score)), 0)
      << "no score manager in this scene: the level scored nothing";
  GameDataStorageManager::LoadedGameProgressData = {};
}

}  // namespace
}  // namespace quorb::testing
