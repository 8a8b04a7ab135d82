/*
 * Adds the play field's entries to the status line as callbacks instead of values. Register can
 * therefore run before a scene or game manager exists, as the run does when it sets up its status.
 * Each callback reads the current state when called and copes with there being no level or
 * manager.
 */
#include "app/PlayFieldStatus.h"

#include "app/StatusLine.h"
#include "core/GameManager.h"
#include "core/PlayFieldSetup.h"
#include "levels/LevelConfig.h"

namespace quorb {

namespace {

template <typename F>
nlohmann::json PerTrack(F value) {
  // Starts as an explicit array because a default json value is null; with no manager or no tracks
  // the result is []. Two tracks holding 12 and 7 balls give [12,7], in the manager's track order.
  nlohmann::json list = nlohmann::json::array();
  if (const GameManager* gm = GameManager::Instance)
    for (const auto& t : gm->tracks()) list.push_back(value(*t));
  return list;
}

}  // namespace

void PlayFieldStatus::Register() {
  // The return type is spelled out because the branches return a string and a null, which a lambda
  // cannot deduce together.
  StatusLine::Add("mode", []() -> nlohmann::json {
    if (auto level = PlayFieldSetup::LevelInPlay()) return std::string(LevelConfig::ModeName(level->first));
    return nullptr;
  });
  StatusLine::Add("level", []() -> nlohmann::json {
    if (auto level = PlayFieldSetup::LevelInPlay()) return level->second;
    return nullptr;
  });
  StatusLine::Add("state", [] { return std::string(GameStateName(GameManager::currGameState())); });
  StatusLine::Add("spawnedBalls", [] { return GameManager::Instance ? GameManager::Instance->spawnedBalls() : 0; });
  StatusLine::Add("levelBallsCount",
                  [] { return GameManager::Instance ? GameManager::Instance->levelBallsCount() : 0; });
  StatusLine::Add("ballsOnTracks",
                  [] { return PerTrack([](const Track& t) { return static_cast<int>(t.ballsDictionaries.size()); }); });
  StatusLine::Add("distanceReached", [] { return PerTrack([](const Track& t) { return t.distanceReached; }); });
  StatusLine::Add("totalComboPerLevel",
                  [] { return GameManager::Instance ? GameManager::Instance->totalComboPerLevel() : 0; });
}

}  // namespace quorb
