/*
 * Passes scores to the games service through one shared instance. The constructor publishes the
 * instance and signs in once; the static calls then go through Authenticated() first, which also
 * makes the later use of Instance valid. The board ids come from the settings, picked by the game
 * mode current at the time of the report.
 */
#include "services/SocialServicesManager.h"

#include "platform/log/Log.h"
#include "services/LevelProgress.h"

namespace quorb {

SocialServicesManager::SocialServicesManager(platform::GamesService& service, ServicesSettings settings)
    : service(&service), boards(std::move(settings)) {
  Instance = this;
  platform::Log::Info("[SocialServicesManager] Initializing the games platform");
  authenticated = service.Authenticate();
}

SocialServicesManager::~SocialServicesManager() {
  // A later manager may have taken the place already; its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

void SocialServicesManager::ShowLeaderboard() {
  if (Authenticated()) Instance->service->ShowLeaderboardsUI();
}

void SocialServicesManager::Report(ServicesSettings::Board board, std::int64_t value) {
  if (!Authenticated()) return;
  Instance->service->ReportScore(value, Instance->boards.LeaderboardId(LevelProgress::CurrentGameMode(), board));
}

void SocialServicesManager::ReportLevelResult(std::int64_t score, std::int64_t combo, std::int64_t level) {
  if (!Authenticated()) return;
  // Read once, so all three values go to boards of the same mode.
  const GameMode mode = LevelProgress::CurrentGameMode();
  const ServicesSettings& ids = Instance->boards;
  const platform::GamesService::Score scores[] = {
      {score, ids.LeaderboardId(mode, ServicesSettings::Board::Score)},
      {combo, ids.LeaderboardId(mode, ServicesSettings::Board::Combo)},
      {level, ids.LeaderboardId(mode, ServicesSettings::Board::Level)},
  };
  Instance->service->ReportScores(scores);
}

}  // namespace quorb
