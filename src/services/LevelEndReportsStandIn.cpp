/*
 * Gathers the figures of a won level and sends them to analytics and the leaderboards when the
 * state becomes LevelComplete. They are read from the live level, score and field objects, so this
 * must run while those still hold the won level's values.
 */
#include "services/LevelEndReportsStandIn.h"

#include <string>

#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "core/ports/FieldBonuses.h"
#include "platform/events/Port.h"
#include "platform/time/Time.h"
#include "scoring/ScoreManager.h"
#include "services/SocialServicesManager.h"
#include "shooter/ActionShoot.h"

namespace quorb {

void LevelEndReportsStandIn::OnEnable() {
  stateChanged = GameManager::gameStateChanged.Subscribe([](GameState, GameState next) {
    if (next == GameState::LevelComplete) ReportLevelComplete();
  });
}

void LevelEndReportsStandIn::OnDisable() { stateChanged = {}; }

AnalyticsContents LevelEndReportsStandIn::LevelCompleteContents() {
  const auto level = PlayFieldSetup::LevelInPlay();
  ScoreManager* score = ScoreManager::Instance;
  const GameManager* field = GameManager::Instance;
  // The cast drops the fraction, so 92.8 seconds are reported as 92.
  const int levelTime = field ? static_cast<int>(platform::Time::time() - field->levelstartTime) : 0;
  // The order matters: AnalyticsServiceBridge takes entry 1 as the progression, 2 as the score and
  // 3 to 6 as design events. An entry inserted among them would shift the rest, so add new ones at
  // the end.
  return {{"level", std::to_string(level ? level->second : 0)},
          {"score", std::to_string(score ? score->levelScores() : 0)},
          {"combo", std::to_string(field ? field->totalComboPerLevel() : 0)},
          {"stars", std::to_string(score ? score->GetStarsCountFromTotalBalls() : 0)},
          {"bonuses_used", std::to_string(platform::Port<FieldBonuses>::Get().UsedBonuses())},
          {"level_time", std::to_string(levelTime)},
          {"shoot_count", std::to_string(ActionShoot::ShootCount)}};
}

void LevelEndReportsStandIn::ReportLevelComplete() {
  const AnalyticsContents contents = LevelCompleteContents();
  CustomAnalytics::CustomEvent("level_complete", contents);
  const auto level = PlayFieldSetup::LevelInPlay();
  SocialServicesManager::ReportTopScore(ScoreManager::Instance ? ScoreManager::Instance->levelScores() : 0);
  SocialServicesManager::ReportTopCombo(GameManager::Instance ? GameManager::Instance->totalComboPerLevel() : 0);
  // Without a level in play the event carries level 0, but no top level is reported; score and
  // combo go out either way.
  if (level) SocialServicesManager::ReportTopLevel(level->second);
}

}  // namespace quorb
